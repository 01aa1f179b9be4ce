// The game's Cloud Code: the triggers that keep every record its owner's, and the functions
// that write the shared classes.
const { Checks } = require('./Checks');
const Users = require('./Users');
const Progress = require('./Progress');
const Friends = require('./Friends');
const Scores = require('./Scores');
const Feed = require('./Feed');
const Pictures = require('./Pictures');

function registerCloud(Parse, { database, filesURL }) {
  const check = new Checks(Parse);
  Users.register(Parse, check, database);
  Progress.register(Parse, check);
  Friends.register(Parse, check, filesURL);
  Scores.register(Parse, check, database, filesURL);
  Pictures.register(Parse, check);
  Feed.register(Parse, check);
}

module.exports = { registerCloud };
