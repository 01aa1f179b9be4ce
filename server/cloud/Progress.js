// The copy of a player's progress: one record per player, readable and writable by that
// player only, every field checked against the game's ranges.
const { levelCount, maxStars, maxScore, maxGems, boostKinds, maxBoostCount } = require('./ranges');

const fields = {
  openLevel: { initial: () => 1, check: (c, v) => c.integer(v, 'openLevel', 1, levelCount) },
  stars: {
    initial: () => new Array(levelCount).fill(0),
    check: (c, v) => c.integers(v, 'stars', levelCount, 0, maxStars),
  },
  scores: {
    initial: () => new Array(levelCount).fill(0),
    check: (c, v) => c.integers(v, 'scores', levelCount, 0, maxScore),
  },
  gems: { initial: () => 0, check: (c, v) => c.integer(v, 'gems', 0, maxGems) },
  boosts: {
    initial: () => new Array(boostKinds).fill(0),
    check: (c, v) => c.integers(v, 'boosts', boostKinds, 0, maxBoostCount),
  },
  savedAt: {
    initial: () => '',
    check: (c, v) => c.pattern(v, 'savedAt', /^(|\d{4}-\d\d-\d\dT\d\d:\d\d(:\d\d(\.\d{1,9})?)?(Z|[+-]\d\d:?\d\d)?)$/),
  },
};

function register(Parse, check) {
  const ownProgress = (user) =>
    new Parse.Query('Progress').equalTo('owner', user).first({ useMasterKey: true });

  Parse.Cloud.beforeSave('Progress', async (request) => {
    const progress = request.object;
    const known = new Set([...Object.keys(fields), 'owner', 'ACL']);
    for (const key of progress.dirtyKeys()) {
      if (!known.has(key)) throw check.refusal(`Progress has no field ${key}`);
    }
    if (request.master) return;
    const user = check.signedIn(request);
    if (progress.isNew()) {
      if (await ownProgress(user)) {
        throw check.refusal('this player has a Progress already; update it instead');
      }
      progress.set('owner', user);
      for (const [name, field] of Object.entries(fields)) {
        if (progress.get(name) === undefined) progress.set(name, field.initial());
      }
    } else if (progress.get('owner')?.id !== user.id) {
      throw check.refusal('the owner of a Progress cannot change');
    }
    for (const name of progress.dirtyKeys()) {
      if (fields[name]) fields[name].check(check, progress.get(name));
    }
    progress.setACL(new Parse.ACL(user));
  });

  // The ACL keeps others' records out already; the query says so too, so no change of the
  // class permissions can ever widen it.
  Parse.Cloud.beforeFind('Progress', (request) => {
    if (request.master) return request.query;
    const owner = check.signedIn(request).toPointer();
    const json = request.query.toJSON();
    json.where = { $and: [json.where || {}, { owner }] };
    return Parse.Query.fromJSON('Progress', json);
  });

  Parse.Cloud.define('progress', async (request) => {
    const progress = await ownProgress(check.signedIn(request));
    return progress ? progress.toJSON() : null;
  });

  return { ownProgress };
}

module.exports = { register };
