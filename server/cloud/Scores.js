// Best scores per player and level, and the leaderboard of a player and their friends.
const { displayNameOf } = require('./Users');
const { levelCount, maxScore, maxStars, maxFriends } = require('./ranges');
const { createOwned } = require('./createOwned');

function register(Parse, check, database, filesURL) {
  // One statement, so two posts racing for the same level can never lower the best; it
  // answers the best after the post, or nothing when the player has no record of the level.
  const raiseBest = async (user, level, score, stars, name) => {
    const row = await database.one(
      `WITH raised AS (
         UPDATE "Score" SET "score" = GREATEST("score", $3), "stars" = GREATEST("stars", $4),
           "name" = $5, "updatedAt" = now()
         WHERE "owner" = $1 AND "level" = $2 AND ("score" < $3 OR "stars" < $4)
         RETURNING "score")
       SELECT CASE WHEN known IS NULL THEN NULL
         ELSE GREATEST(known, $3, (SELECT max("score") FROM raised)) END AS best
       FROM (SELECT max("score") AS known FROM "Score" WHERE "owner" = $1 AND "level" = $2) AS k`,
      [user.id, level, score, stars, name]);
    return row.best === null ? null : Number(row.best);
  };

  Parse.Cloud.define('postScore', async (request) => {
    const user = check.signedIn(request);
    const level = check.integer(request.params.level, 'level', 1, levelCount);
    const score = check.integer(request.params.score, 'score', 0, maxScore);
    const stars = check.integer(request.params.stars, 'stars', 0, maxStars);
    const name = displayNameOf(user);
    const best = await raiseBest(user, level, score, stars, name);
    if (best !== null) return { best };
    if (await createOwned(Parse, 'Score', user, { level, score, stars, name })) return { best: score };
    // Another post made the record first: the update decides between the two.
    return { best: await raiseBest(user, level, score, stars, name) };
  });

  // One query for the player and their friends: the board is read on every won level.
  Parse.Cloud.define('leaderboard', async (request) => {
    const user = check.signedIn(request);
    const level = check.integer(request.params.level, 'level', 1, levelCount);
    const rows = await database.any(
      `SELECT s."name", s."score", s."stars", s."owner" = $1 AS me, u."picture",
         COALESCE(u."pictureChoice", u."pictureSeed") AS "pictureSeed"
       FROM "Score" s LEFT JOIN "_User" u ON u."objectId" = s."owner"
       WHERE s."level" = $2 AND (s."owner" = $1 OR s."owner" IN
         (SELECT "friend" FROM "Friendship" WHERE "owner" = $1 LIMIT $3))
       ORDER BY s."score" DESC, s."updatedAt"`,
      [user.id, level, maxFriends]);
    // The same public face a friend's record shows: the picture's address, not its name.
    return rows.map((row) => ({
      ...row,
      score: Number(row.score),
      stars: Number(row.stars),
      pictureSeed: Number(row.pictureSeed ?? 0),
      picture: row.picture ? `${filesURL}${encodeURIComponent(row.picture)}` : null,
    }));
  });
}

module.exports = { register };
