const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { players, refusal } = require('./lib/Client');

describe('friends', () => {
  it('befriends both ways by code and shows the public face with the open level', async () => {
    const [alice, bob] = await players(2);
    await bob.request('POST', '/classes/Progress', { openLevel: 17 });
    const added = await alice.call('befriend', { code: bob.user.friendCode.toLowerCase() });
    assert.deepEqual(added, {
      objectId: bob.user.objectId,
      name: bob.user.username,
      pictureSeed: bob.user.pictureSeed,
      picture: null,
    });
    assert.deepEqual(await alice.call('friends'), [{ ...added, openLevel: 17 }]);
    const [back] = await bob.call('friends');
    assert.deepEqual(back, {
      objectId: alice.user.objectId,
      name: alice.user.username,
      pictureSeed: alice.user.pictureSeed,
      picture: null,
      openLevel: 1,
    });
  });

  it('adds a friend once however often the code is used', async () => {
    const [alice, bob] = await players(2);
    await alice.call('befriend', { code: bob.user.friendCode });
    await bob.call('befriend', { code: alice.user.friendCode });
    await alice.call('befriend', { code: bob.user.friendCode });
    assert.equal((await alice.call('friends')).length, 1);
    assert.equal((await bob.call('friends')).length, 1);
  });

  const refusedCodes = [
    ['their own code', (me) => me.user.friendCode],
    ['an unknown code', () => 'ZZZZZZZZ'],
    ['a code of the wrong length', () => 'ABC'],
    ['a code with letters outside the alphabet', () => 'OOOOIIII'],
    ['no code', () => undefined],
    ['a query instead of a code', () => ({ $exists: true })],
  ];
  for (const [why, code] of refusedCodes) {
    it(`refuses ${why}`, async () => {
      const [me] = await players(1);
      assert.equal(await refusal(me.call('befriend', { code: code(me) })), 142);
      assert.deepEqual(await me.call('friends'), []);
    });
  }

  it('shows an uploaded picture to friends', async () => {
    const [alice, bob] = await players(2);
    const png = Buffer.from(
      'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
      'base64');
    const upload = await bob.upload('face.png', 'image/png', png);
    const file = JSON.parse(upload.text);
    await bob.request('PUT', `/users/${bob.user.objectId}`, { picture: { __type: 'File', ...file } });
    const [friend] = (await alice.call('befriend', { code: bob.user.friendCode })) && (await alice.call('friends'));
    assert.equal(friend.picture, file.url);
  });
});
