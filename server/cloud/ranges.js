// The game's ranges, the same for the progress copy, the scores and the feed.
module.exports = {
  levelCount: 100,
  maxStars: 3,
  maxScore: 100000000,
  maxGems: 1000000,
  boostKinds: 8,
  maxBoostCount: 9999,
  maxFriends: 1000,
  generatedPictures: 32,
};
