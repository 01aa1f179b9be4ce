// Friends by friend code: befriending goes both ways, and what a friend sees of another is
// the public part only (name, picture, open level).
const { displayNameOf, pictureSeedOf, codeAlphabet, codeLength } = require('./Users');
const { createOwned } = require('./createOwned');
const { maxFriends } = require('./ranges');

const codePattern = new RegExp(`^[${codeAlphabet}]{${codeLength}}$`);

function register(Parse, check, filesURL) {
  // Files read through the master key carry no address; the server knows where it serves them.
  const publicFace = (user) => {
    const picture = user.get('picture');
    return {
      objectId: user.id,
      name: displayNameOf(user),
      pictureSeed: pictureSeedOf(user),
      picture: picture ? `${filesURL}${encodeURIComponent(picture.name())}` : null,
    };
  };

  const friendsOf = async (user) => {
    const links = await new Parse.Query('Friendship')
      .equalTo('owner', user)
      .include('friend')
      .limit(maxFriends)
      .find({ useMasterKey: true });
    return links.map((link) => link.get('friend')).filter(Boolean);
  };

  Parse.Cloud.define('befriend', async (request) => {
    const user = check.signedIn(request);
    const code = check.pattern(String(request.params.code ?? '').toUpperCase(), 'code', codePattern);
    const friend = await new Parse.Query(Parse.User).equalTo('friendCode', code).first({ useMasterKey: true });
    if (!friend) throw check.refusal('no player has this friend code');
    if (friend.id === user.id) throw check.refusal('this is your own friend code');
    // A link there already is a friendship made before: nothing to do.
    await createOwned(Parse, 'Friendship', user, { friend });
    await createOwned(Parse, 'Friendship', friend, { friend: user });
    return publicFace(friend);
  });

  Parse.Cloud.define('friends', async (request) => {
    const user = check.signedIn(request);
    const friends = await friendsOf(user);
    const progress = await new Parse.Query('Progress')
      .containedIn('owner', friends)
      .select('owner', 'openLevel')
      .limit(friends.length)
      .find({ useMasterKey: true });
    const openLevels = new Map(progress.map((p) => [p.get('owner').id, p.get('openLevel')]));
    return friends.map((friend) => ({ ...publicFace(friend), openLevel: openLevels.get(friend.id) ?? 1 }));
  });
}

module.exports = { register };
