const crypto = require('node:crypto');
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { Client, refusal, uniqueName } = require('./lib/Client');

const codePattern = /^[ABCDEFGHJKLMNPQRSTUVWXYZ23456789]{8}$/;

describe('accounts', () => {
  it('signs up, gets the server-set fields, signs in again and out', async () => {
    const player = await new Client().signUp();
    const { username, password } = player.user;
    assert.match(player.user.friendCode, codePattern);
    assert.ok(Number.isInteger(player.user.pictureSeed));
    assert.equal(player.user.displayName, username);

    const again = await new Client().logIn(username, password);
    assert.equal(again.user.objectId, player.user.objectId);
    assert.equal((await again.me()).friendCode, player.user.friendCode);

    await again.request('POST', '/logout', {});
    assert.equal(await refusal(again.me()), 209);
    // The other session is untouched by this sign-out.
    assert.equal((await player.me()).objectId, player.user.objectId);
  });

  it('refuses a wrong password and a name taken already', async () => {
    const player = await new Client().signUp();
    assert.equal(await refusal(new Client().logIn(player.user.username, 'not-the-password')), 101);
    assert.equal(await refusal(new Client().signUp(player.user.username, 'other-pass')), 202);
  });

  it('gives every player a different friend code', async () => {
    const codes = new Set();
    for (let i = 0; i < 20; i++) codes.add((await new Client().signUp()).user.friendCode);
    assert.equal(codes.size, 20);
  });

  it('upgrades an anonymous account to a name and password, keeping its id and code', async () => {
    const player = await new Client().signUpAnonymously();
    assert.equal(player.user.displayName, 'Player');
    const { objectId, friendCode } = player.user;
    const username = uniqueName('upgraded');
    await player.request('PUT', `/users/${objectId}`, { username, password: 'upgrade-pass' });

    const signedIn = await new Client().logIn(username, 'upgrade-pass');
    assert.equal(signedIn.user.objectId, objectId);
    assert.equal(signedIn.user.friendCode, friendCode);
    assert.equal(signedIn.user.displayName, username);
  });

  it('signs the same anonymous id back into the same account', async () => {
    const id = crypto.randomUUID();
    const first = await new Client().signUpAnonymously(id);
    const second = await new Client().signUpAnonymously(id);
    assert.equal(second.user.objectId, first.user.objectId);
  });

  it('keeps a display name the player chose when the username changes', async () => {
    const player = await new Client().signUp();
    const id = player.user.objectId;
    await player.request('PUT', `/users/${id}`, { displayName: 'Lantern Fan' });
    await player.request('PUT', `/users/${id}`, { username: uniqueName('renamed') });
    assert.equal((await player.me()).displayName, 'Lantern Fan');
  });

  const refusedSignUps = [
    { why: 'a password under 6 characters', username: uniqueName('p'), password: 'abc' },
    { why: 'the username as password', username: 'samename1', password: 'samename1' },
    { why: 'a username under 3 characters', username: 'ab', password: 'secret-pass' },
    { why: 'a username over 32 characters', username: 'x'.repeat(33), password: 'secret-pass' },
    { why: 'a control character in the username', username: 'bad\nname', password: 'secret-pass' },
  ];
  for (const { why, username, password } of refusedSignUps) {
    it(`refuses a sign-up with ${why}`, async () => {
      assert.equal(await refusal(new Client().signUp(username, password)), 142);
    });
  }

  const serverFields = [
    { friendCode: 'AAAAAAAA' },
    { pictureSeed: 7 },
    { displayName: '' },
    { displayName: 'y'.repeat(33) },
  ];
  for (const change of serverFields) {
    it(`refuses the player's own change ${JSON.stringify(change)}`, async () => {
      const player = await new Client().signUp();
      assert.equal(await refusal(player.request('PUT', `/users/${player.user.objectId}`, change)), 142);
      const me = await player.me();
      assert.equal(me.friendCode, player.user.friendCode);
      assert.equal(me.pictureSeed, player.user.pictureSeed);
    });
  }

  it('lets nobody read or change another account', async () => {
    const [alice, bob] = [await new Client().signUp(), await new Client().signUp()];
    const bobId = bob.user.objectId;
    assert.equal(await refusal(alice.request('GET', `/users/${bobId}`)), 101);
    assert.equal(await refusal(alice.request('PUT', `/users/${bobId}`, { displayName: 'hacked' })), 206);
    assert.equal(await refusal(alice.request('GET', '/users')), 119);
    assert.equal((await bob.me()).displayName, bob.user.username);
  });
});
