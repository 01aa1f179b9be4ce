const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { players, refusal } = require('./lib/Client');

const share = { level: 5, stars: 3, score: 4200, text: 'I just scored 4200 points! Try to beat me?' };

describe('the feed', () => {
  it('posts a share and counts one like per player', async () => {
    const [author, fan, other] = await players(3);
    const { postId } = await author.call('share', share);
    assert.match(postId, /^[A-Za-z0-9]+$/);
    assert.deepEqual(await fan.call('like', { postId }), { likes: 1 });
    assert.deepEqual(await fan.call('like', { postId }), { likes: 1 });
    assert.deepEqual(await other.call('like', { postId }), { likes: 2 });
    const [post] = (await author.request('GET', '/classes/FeedPost')).results;
    assert.deepEqual([post.text, post.level, post.likes], [share.text, share.level, 2]);
  });

  it('counts likes sent at once by one player as one, and by several as several', async () => {
    const [author, fan, other] = await players(3);
    const { postId } = await author.call('share', share);
    await Promise.all([fan, fan, fan, other, other].map((player) => player.call('like', { postId })));
    const [post] = (await author.request('GET', '/classes/FeedPost')).results;
    assert.equal(post.likes, 2);
  });

  const badShares = [
    { ...share, text: 'x'.repeat(281) },
    { ...share, text: '' },
    { ...share, level: 0 },
    { ...share, stars: 5 },
    { ...share, score: -3 },
  ];
  for (const post of badShares) {
    it(`refuses the share ${JSON.stringify(post).slice(0, 60)}`, async () => {
      const [author] = await players(1);
      assert.equal(await refusal(author.call('share', post)), 142);
    });
  }

  it('refuses a like of a post that does not exist', async () => {
    const [fan] = await players(1);
    for (const postId of ['NoSuchPost', '../../x', undefined]) {
      assert.equal(await refusal(fan.call('like', { postId })), 142);
    }
  });
});
