// The classes the game stores, created (or brought up to date) with the master key at start.
// Clients may never add classes or fields; Score, Friendship, FeedPost and Like are written
// only by the cloud functions, which use the master key.

const signedIn = { requiresAuthentication: true };
const nobody = {};

function permissions(overrides) {
  return {
    find: nobody,
    count: nobody,
    get: nobody,
    create: nobody,
    update: nobody,
    delete: nobody,
    addField: nobody,
    protectedFields: {},
    ...overrides,
  };
}

const owner = { type: 'Pointer', targetClass: '_User', required: true };

const definitions = [
  {
    className: '_User',
    fields: {
      friendCode: { type: 'String' },
      pictureSeed: { type: 'Number' },
      displayName: { type: 'String' },
      picture: { type: 'File' },
      pictureChoice: { type: 'Number' },
    },
    // Every user's ACL is private as well, so a client only ever reads itself.
    classLevelPermissions: permissions({
      get: { '*': true },
      create: { '*': true },
      update: { '*': true },
      delete: { '*': true },
      protectedFields: { '*': ['email', 'authData'] },
    }),
  },
  {
    className: 'Progress',
    fields: {
      owner,
      openLevel: { type: 'Number' },
      stars: { type: 'Array' },
      scores: { type: 'Array' },
      gems: { type: 'Number' },
      boosts: { type: 'Array' },
      savedAt: { type: 'String' },
    },
    classLevelPermissions: permissions({
      find: signedIn,
      get: signedIn,
      create: signedIn,
      update: signedIn,
    }),
  },
  {
    className: 'Score',
    fields: {
      owner,
      level: { type: 'Number', required: true },
      score: { type: 'Number', required: true },
      stars: { type: 'Number', required: true },
      name: { type: 'String' },
    },
    classLevelPermissions: permissions(),
  },
  {
    className: 'Friendship',
    fields: { owner, friend: { type: 'Pointer', targetClass: '_User', required: true } },
    classLevelPermissions: permissions(),
  },
  {
    className: 'FeedPost',
    fields: {
      owner,
      text: { type: 'String' },
      level: { type: 'Number' },
      score: { type: 'Number' },
      stars: { type: 'Number' },
      likes: { type: 'Number', defaultValue: 0 },
    },
    classLevelPermissions: permissions({ find: signedIn, get: signedIn }),
  },
  {
    className: 'Like',
    fields: { owner, post: { type: 'Pointer', targetClass: 'FeedPost', required: true } },
    classLevelPermissions: permissions(),
  },
  // Roles and push installations are not used: clients may not make any.
  { className: '_Role', classLevelPermissions: permissions() },
  { className: '_Installation', classLevelPermissions: permissions() },
];

// Pointer columns hold the target's objectId, so these are plain unique indexes.
const uniqueKeys = [
  ['_User', ['friendCode']],
  ['Progress', ['owner']],
  ['Score', ['owner', 'level']],
  ['Friendship', ['owner', 'friend']],
  ['Like', ['owner', 'post']],
];

module.exports = { definitions, uniqueKeys };
