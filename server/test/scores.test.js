const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { players, refusal } = require('./lib/Client');

async function befriend(a, b) {
  await a.call('befriend', { code: b.user.friendCode });
}

describe('scores and leaderboards', () => {
  it('keeps the best score and stars of each level', async () => {
    const [player] = await players(1);
    const posts = [
      [{ level: 7, score: 500, stars: 1 }, 500],
      [{ level: 7, score: 300, stars: 1 }, 500],
      [{ level: 7, score: 800, stars: 2 }, 800],
      [{ level: 8, score: 100, stars: 1 }, 100],
      [{ level: 7, score: 800, stars: 3 }, 800],
      [{ level: 7, score: 10, stars: 0 }, 800],
    ];
    for (const [post, best] of posts) {
      assert.deepEqual(await player.call('postScore', post), { best }, JSON.stringify(post));
    }
    const [row] = await player.call('leaderboard', { level: 7 });
    assert.deepEqual(row, {
      name: player.user.username, score: 800, stars: 3, me: true,
      picture: null, pictureSeed: player.user.pictureSeed,
    });
  });

  it('keeps the best when posts for one level race each other', async () => {
    const [player] = await players(1);
    const scores = Array.from({ length: 12 }, (_, i) => 1000 + ((i * 7) % 12) * 10);
    await Promise.all(scores.map((score) => player.call('postScore', { level: 9, score, stars: 1 })));
    const board = await player.call('leaderboard', { level: 9 });
    assert.deepEqual(board.map((row) => row.score), [Math.max(...scores)]);
  });

  it("ranks the player and friends, best first, with public fields only", async () => {
    const [me, friend, friendsFriend, stranger] = await players(4);
    await befriend(me, friend);
    await befriend(friend, friendsFriend);
    const posted = [[me, 400], [friend, 900], [friendsFriend, 1000], [stranger, 5000]];
    for (const [player, score] of posted) {
      await player.call('postScore', { level: 12, score, stars: 2 });
    }
    assert.deepEqual(await me.call('leaderboard', { level: 12 }), [
      { name: friend.user.username, score: 900, stars: 2, me: false, picture: null, pictureSeed: friend.user.pictureSeed },
      { name: me.user.username, score: 400, stars: 2, me: true, picture: null, pictureSeed: me.user.pictureSeed },
    ]);
    assert.deepEqual(await me.call('leaderboard', { level: 13 }), []);
  });

  it('shows a changed display name on the board', async () => {
    const [me, friend] = await players(2);
    await befriend(me, friend);
    await friend.call('postScore', { level: 3, score: 10, stars: 1 });
    await friend.request('PUT', `/users/${friend.user.objectId}`, { displayName: 'Glow Worm' });
    assert.deepEqual((await me.call('leaderboard', { level: 3 })).map((row) => row.name), ['Glow Worm']);
  });

  const badPosts = [
    { level: 0, score: 10, stars: 1 },
    { level: 101, score: 10, stars: 1 },
    { level: 1.5, score: 10, stars: 1 },
    { level: 1, score: -1, stars: 1 },
    { level: 1, score: 100000001, stars: 1 },
    { level: 1, score: '10', stars: 1 },
    { level: 1, score: 10, stars: 4 },
    { level: 1, score: 10, stars: -1 },
    { level: 1, score: 10 },
  ];
  for (const post of badPosts) {
    it(`refuses the score post ${JSON.stringify(post)}`, async () => {
      const [player] = await players(1);
      assert.equal(await refusal(player.call('postScore', post)), 142);
      assert.deepEqual(await player.call('leaderboard', { level: 1 }), []);
    });
  }

  it('refuses a leaderboard of a level out of range', async () => {
    const [player] = await players(1);
    for (const level of [0, 101, 'x']) {
      assert.equal(await refusal(player.call('leaderboard', { level })), 142);
    }
  });
});
