// Shared results and their likes; a player likes a post once.
const { levelCount, maxScore, maxStars } = require('./ranges');
const { createOwned } = require('./createOwned');

function register(Parse, check) {
  Parse.Cloud.define('share', async (request) => {
    const user = check.signedIn(request);
    const post = await createOwned(Parse, 'FeedPost', user, {
      level: check.integer(request.params.level, 'level', 1, levelCount),
      stars: check.integer(request.params.stars, 'stars', 0, maxStars),
      score: check.integer(request.params.score, 'score', 0, maxScore),
      text: check.text(request.params.text, 'text', 1, 280),
      likes: 0,
    });
    return { postId: post.id };
  });

  Parse.Cloud.define('like', async (request) => {
    const user = check.signedIn(request);
    const postId = check.pattern(request.params.postId, 'postId', /^[A-Za-z0-9]{1,32}$/);
    const post = await new Parse.Query('FeedPost').get(postId, { useMasterKey: true }).catch(() => null);
    if (!post) throw check.refusal('no such post');
    if (!(await createOwned(Parse, 'Like', user, { post }))) {
      return { likes: post.get('likes') }; // liked before
    }
    post.increment('likes');
    await post.save(null, { useMasterKey: true });
    return { likes: post.get('likes') };
  });
}

module.exports = { register };
