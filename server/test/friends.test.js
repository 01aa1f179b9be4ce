const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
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

  const png = Buffer.from(
    'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
    'base64');
  const usePicture = async (player) => {
    const file = JSON.parse((await player.upload('face.png', 'image/png', png)).text);
    await player.request('PUT', `/users/${player.user.objectId}`, {
      picture: { __type: 'File', ...file }, pictureChoice: { __op: 'Delete' },
    });
    return file;
  };
  const fetchStatus = (url) => new Promise((resolve, reject) => {
    http.get(url, (response) => { response.resume(); resolve(response.statusCode); }).on('error', reject);
  });

  it('shows an uploaded picture to friends, on their list and on the leaderboard', async () => {
    const [alice, bob] = await players(2);
    const file = await usePicture(bob);
    await bob.call('postScore', { level: 4, score: 70, stars: 1 });
    const [friend] = (await alice.call('befriend', { code: bob.user.friendCode })) && (await alice.call('friends'));
    assert.equal(friend.picture, file.url);
    const [row] = await alice.call('leaderboard', { level: 4 });
    assert.equal(row.picture, file.url);
    assert.equal(await fetchStatus(file.url), 200);
  });

  it("replaces a player's picture: the old file goes, a chosen generated one shows", async () => {
    const [alice, bob] = await players(2);
    await alice.call('befriend', { code: bob.user.friendCode });
    const first = await usePicture(bob);
    const second = await usePicture(bob);
    assert.equal((await alice.call('friends'))[0].picture, second.url);
    assert.equal(await fetchStatus(first.url), 404);
    await bob.request('PUT', `/users/${bob.user.objectId}`, { pictureChoice: 5, picture: { __op: 'Delete' } });
    const [friend] = await alice.call('friends');
    assert.deepEqual([friend.picture, friend.pictureSeed], [null, 5]);
    assert.equal(await fetchStatus(second.url), 404);
    const refusedPictures = [
      { __type: 'File', name: second.name },  // no address: it once took the server down
      { __type: 'File', ...(await usePicture(alice)) },  // another player's
    ];
    for (const picture of refusedPictures) {
      assert.equal(await refusal(bob.request('PUT', `/users/${bob.user.objectId}`, { picture })), 142);
    }
    for (const choice of [32, -1, 2.5, '3']) {
      assert.equal(await refusal(bob.request('PUT', `/users/${bob.user.objectId}`, { pictureChoice: choice })), 142, String(choice));
    }
  });
});
