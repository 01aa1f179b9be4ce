// Accounts: the server gives each player a friend code, a picture seed and a display name,
// and keeps the public copy of that name on the player's scores up to date.
const crypto = require('node:crypto');
const { generatedPictures } = require('./ranges');

const codeAlphabet = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';
const codeLength = 8;
const serverFields = ['friendCode', 'pictureSeed'];
const anonymousName = 'Player';

function newFriendCode() {
  const bytes = crypto.randomBytes(codeLength);
  // 256 is a multiple of the 32 letters, so every letter is equally likely.
  return Array.from(bytes, (byte) => codeAlphabet[byte % codeAlphabet.length]).join('');
}

// The generated picture a player shows: the one they chose, else their seed's.
function pictureSeedOf(user) {
  const choice = user.get('pictureChoice');
  return Number.isInteger(choice) ? choice : user.get('pictureSeed');
}

function displayNameOf(user) {
  return user.get('displayName') || user.get('username') || anonymousName;
}

// The name a player has not chosen follows the username, and an anonymous account (whose
// username Parse makes up) is just "Player" until it is upgraded.
function defaultDisplayName(user, original) {
  const chosen = original && original.get('displayName');
  const followsUsername = !chosen || chosen === anonymousName || chosen === original.get('username');
  if (!followsUsername) return chosen;
  const authData = user.get('authData');
  const anonymous = !user.get('password') && !(original && original.get('password')) &&
    Boolean(authData && authData.anonymous);
  return anonymous || !user.get('username') ? anonymousName : user.get('username');
}

function register(Parse, check, database) {
  Parse.Cloud.beforeSave(Parse.User, async (request) => {
    const user = request.object;
    // dirty() answers true for every field of a new object, so ask for the changed keys.
    const changed = new Set(user.dirtyKeys());
    if (!request.master) {
      for (const field of serverFields) {
        if (changed.has(field)) throw check.refusal(`${field} is set by the server`);
      }
    }
    if (changed.has('username') && !user.get('authData')?.anonymous) {
      check.text(user.get('username'), 'username', 3, 32);
    }
    if (changed.has('displayName')) check.text(user.get('displayName'), 'displayName', 1, 32);
    const picture = user.get('picture');
    if (changed.has('picture') && picture !== undefined) {
      if (!(picture instanceof Parse.File) || !picture.url()) {
        // Parse cannot even log a file without its address: left in, it takes the server down.
        user.unset('picture');
        throw check.refusal('picture must be an uploaded file');
      }
      // Another player's picture is theirs: linking it would let its file be removed later.
      const taken = await database.oneOrNone(
        'SELECT 1 FROM "_User" WHERE "picture" = $1 AND "objectId" <> $2 LIMIT 1',
        [picture.name(), user.id ?? '']);
      if (taken) throw check.refusal("picture is another player's");
    }
    const choice = user.get('pictureChoice');
    if (changed.has('pictureChoice') && choice !== undefined) {
      check.integer(choice, 'pictureChoice', 0, generatedPictures - 1);
    }
    if (!user.get('friendCode')) user.set('friendCode', newFriendCode());
    if (!Number.isInteger(user.get('pictureSeed'))) {
      user.set('pictureSeed', crypto.randomInt(0, 2 ** 31 - 1));
    }
    if (!changed.has('displayName')) {
      user.set('displayName', defaultDisplayName(user, request.original));
    }
  });

  Parse.Cloud.afterSave(Parse.User, async (request) => {
    if (!request.original) return;
    // A replaced picture's file goes: a player has one picture on the server, not a history.
    const before = request.original.get('picture');
    const after = request.object.get('picture');
    if (before && (!after || after.name() !== before.name())) {
      await before.destroy({ useMasterKey: true }).catch(() => {});
    }
    const nameBefore = displayNameOf(request.original);
    const now = displayNameOf(request.object);
    if (nameBefore !== now) {
      await database.none('UPDATE "Score" SET "name" = $1 WHERE "owner" = $2', [now, request.object.id]);
    }
  });
}

module.exports = { register, displayNameOf, pictureSeedOf, codeAlphabet, codeLength };
