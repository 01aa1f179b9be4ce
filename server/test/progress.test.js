const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { Client, administrator, players, refusal } = require('./lib/Client');

const zeros = (length) => new Array(length).fill(0);
const validProgress = () => ({
  openLevel: 4,
  stars: [3, 2, 1, ...zeros(97)],
  scores: [1200, 900, 400, ...zeros(97)],
  gems: 150,
  boosts: [1, 0, 2, 0, 0, 0, 0, 5],
  savedAt: '2026-12-24T10:30:00+01:00',
});

async function withProgress(player, fields = validProgress()) {
  const created = await player.request('POST', '/classes/Progress', fields);
  return created.objectId;
}

describe('progress copy', () => {
  it('keeps one record per player, read back by the progress function', async () => {
    const [player] = await players(1);
    assert.equal(await player.call('progress'), null);
    const id = await withProgress(player);
    const copy = await player.call('progress');
    assert.equal(copy.objectId, id);
    assert.deepEqual(
      { ...validProgress(), owner: player.user.objectId },
      { ...Object.fromEntries(Object.keys(validProgress()).map((k) => [k, copy[k]])), owner: copy.owner.objectId });
    assert.deepEqual(Object.keys(copy.ACL), [player.user.objectId]);

    assert.equal(await refusal(withProgress(player)), 142);
    await player.request('PUT', `/classes/Progress/${id}`, { gems: 90, openLevel: 5 });
    const updated = await player.call('progress');
    assert.deepEqual([updated.gems, updated.openLevel], [90, 5]);
  });

  it('makes one record only when several are sent at once', async () => {
    const [player] = await players(1);
    const sent = await Promise.allSettled(Array.from({ length: 6 }, () => withProgress(player)));
    const made = sent.filter((result) => result.status === 'fulfilled');
    assert.equal(made.length, 1);
    for (const { reason } of sent.filter((result) => result.status === 'rejected')) {
      assert.ok([137, 142].includes(reason.code), reason.message); // the index or the check
    }
    const owner = { __type: 'Pointer', className: '_User', objectId: player.user.objectId };
    const where = encodeURIComponent(JSON.stringify({ owner }));
    const stored = await administrator().request('GET', `/classes/Progress?where=${where}&count=1&limit=0`);
    assert.equal(stored.count, 1);
  });

  it('fills what a new record leaves out', async () => {
    const [player] = await players(1);
    await withProgress(player, { gems: 3 });
    const copy = await player.call('progress');
    assert.deepEqual(
      [copy.openLevel, copy.stars, copy.scores, copy.gems, copy.boosts, copy.savedAt],
      [1, zeros(100), zeros(100), 3, zeros(8), '']);
  });

  it('sets the owner and ACL from the session, whatever the client sends', async () => {
    const [alice, bob] = await players(2);
    const pointer = { __type: 'Pointer', className: '_User', objectId: bob.user.objectId };
    const everyone = { '*': { read: true, write: true } };
    await withProgress(alice, { ...validProgress(), owner: pointer, ACL: everyone });
    const copy = await alice.call('progress');
    assert.equal(copy.owner.objectId, alice.user.objectId);
    assert.deepEqual(Object.keys(copy.ACL), [alice.user.objectId]);
    assert.equal(await bob.call('progress'), null);

    assert.equal(
      await refusal(alice.request('PUT', `/classes/Progress/${copy.objectId}`, { owner: pointer })),
      142);
    await alice.request('PUT', `/classes/Progress/${copy.objectId}`, { ACL: everyone });
    assert.deepEqual(Object.keys((await alice.call('progress')).ACL), [alice.user.objectId]);
  });

  it("lets no one read, change or delete another player's record", async () => {
    const [alice, bob] = await players(2);
    const id = await withProgress(alice);
    await withProgress(bob, { gems: 1 });

    assert.equal(await refusal(bob.request('GET', `/classes/Progress/${id}`)), 101);
    assert.equal(await refusal(bob.request('PUT', `/classes/Progress/${id}`, { gems: 999999 })), 101);
    assert.equal(await refusal(bob.request('DELETE', `/classes/Progress/${id}`)), 119);
    const found = await bob.request('GET', `/classes/Progress?where=${encodeURIComponent(
      JSON.stringify({ owner: { __type: 'Pointer', className: '_User', objectId: alice.user.objectId } }))}`);
    assert.deepEqual(found.results, []);
    const all = await bob.request('GET', '/classes/Progress');
    assert.deepEqual(all.results.map((p) => p.owner.objectId), [bob.user.objectId]);
    assert.equal((await alice.call('progress')).gems, validProgress().gems);

    const stranger = new Client();
    // Refused as signed out, or as unknown where Parse's permissions answer before Cloud Code.
    const signedOut = [101, 209];
    assert.ok(signedOut.includes(await refusal(stranger.request('GET', `/classes/Progress/${id}`))));
    assert.ok(signedOut.includes(await refusal(stranger.request('POST', '/classes/Progress', validProgress()))));
  });

  const outOfRange = [
    ['openLevel', 0],
    ['openLevel', 101],
    ['openLevel', 2.5],
    ['openLevel', '3'],
    ['stars', [4, ...zeros(99)]],
    ['stars', [-1, ...zeros(99)]],
    ['stars', zeros(99)],
    ['scores', [100000001, ...zeros(99)]],
    ['scores', zeros(101)],
    ['gems', -1],
    ['gems', 1000001],
    ['boosts', [10000, ...zeros(7)]],
    ['boosts', zeros(7)],
    ['boosts', 'many'],
    ['savedAt', 'yesterday'],
    ['savedAt', 5],
    ['cheat', true],
  ];
  for (const [field, value] of outOfRange) {
    it(`refuses ${field} = ${JSON.stringify(value).slice(0, 30)} on creating and on updating`, async () => {
      const [fresh, existing] = await players(2);
      assert.equal(await refusal(withProgress(fresh, { ...validProgress(), [field]: value })), 142);
      assert.equal(await fresh.call('progress'), null);
      const id = await withProgress(existing);
      assert.equal(
        await refusal(existing.request('PUT', `/classes/Progress/${id}`, { [field]: value })), 142);
      assert.deepEqual((await existing.call('progress'))[field], validProgress()[field]);
    });
  }

  it('checks the result of an increment, not its amount', async () => {
    const [player] = await players(1);
    const id = await withProgress(player, { gems: 999990 });
    const increment = (amount) => ({ gems: { __op: 'Increment', amount } });
    await player.request('PUT', `/classes/Progress/${id}`, increment(10));
    assert.equal(await refusal(player.request('PUT', `/classes/Progress/${id}`, increment(1))), 142);
    assert.equal((await player.call('progress')).gems, 1000000);
  });
});
