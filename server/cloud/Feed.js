// Shared results and their likes; a player likes a post once.
const { levelCount } = require('./Progress');

function register(Parse, check) {
  Parse.Cloud.define('share', async (request) => {
    const user = check.signedIn(request);
    const post = new Parse.Object('FeedPost', {
      owner: user,
      level: check.integer(request.params.level, 'level', 1, levelCount),
      stars: check.integer(request.params.stars, 'stars', 0, 3),
      score: check.integer(request.params.score, 'score', 0, 100000000),
      text: check.text(request.params.text, 'text', 1, 280),
      likes: 0,
    });
    post.setACL(new Parse.ACL(user));
    await post.save(null, { useMasterKey: true });
    return { postId: post.id };
  });

  Parse.Cloud.define('like', async (request) => {
    const user = check.signedIn(request);
    const postId = check.pattern(request.params.postId, 'postId', /^[A-Za-z0-9]{1,32}$/);
    const post = await new Parse.Query('FeedPost').get(postId, { useMasterKey: true }).catch(() => null);
    if (!post) throw check.refusal('no such post');
    const like = new Parse.Object('Like', { owner: user, post });
    like.setACL(new Parse.ACL(user));
    try {
      await like.save(null, { useMasterKey: true });
    } catch (error) {
      if (error.code !== Parse.Error.DUPLICATE_VALUE) throw error;
      return { likes: post.get('likes') }; // liked before
    }
    post.increment('likes');
    await post.save(null, { useMasterKey: true });
    return { likes: post.get('likes') };
  });
}

module.exports = { register };
