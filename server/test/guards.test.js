const crypto = require('node:crypto');
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { Client, refusal, uniqueName } = require('./lib/Client');
const { defaults } = require('../src/security');

// A player coming through the proxy from an address of their own (a documentation range).
function fromAddress(address = `198.51.100.${crypto.randomInt(1, 255)}`) {
  return new Client(null, { 'X-Forwarded-For': address });
}

// Three random Chinese signs: a name as short as the rules allow, new on every run.
function chineseName() {
  return Array.from({ length: 3 }, () => String.fromCodePoint(0x4e00 + crypto.randomInt(0, 20000))).join('');
}

async function failure(promise) {
  try {
    await promise;
  } catch (error) {
    return error;
  }
  assert.fail('the call was accepted');
}

describe('guards against guessing', () => {
  it('locks an account after a run of wrong passwords, even against the right one', async () => {
    const player = await new Client().signUp();
    const { username, password } = player.user;
    for (let i = 0; i < defaults.lockoutAttempts; i++) {
      assert.equal(await refusal(new Client().logIn(username, `wrong-${i}`)), 101);
    }
    const locked = await failure(new Client().logIn(username, password));
    assert.equal(locked.code, 101);
    assert.match(locked.message, /locked/);
  });

  it('leaves an account open after fewer wrong passwords', async () => {
    const player = await new Client().signUp();
    const { username, password } = player.user;
    for (let i = 0; i < defaults.lockoutAttempts - 1; i++) {
      await refusal(new Client().logIn(username, `wrong-${i}`));
    }
    assert.equal((await new Client().logIn(username, password)).user.objectId, player.user.objectId);
  });

  it('limits the sign-ins of one address and answers 429', async () => {
    const address = `192.0.2.${crypto.randomInt(1, 255)}`;
    const client = () => fromAddress(address);
    const name = uniqueName('limited');
    for (let i = 0; i < defaults.signInsPerMinute; i++) {
      assert.equal(await refusal(client().logIn(name, 'no-such-account')), 101);
    }
    const limited = await failure(client().logIn(name, 'no-such-account'));
    assert.equal(limited.status, 429);
    // Another address is not held back by this one.
    assert.equal(await refusal(fromAddress().logIn(name, 'no-such-account')), 101);
  });

  it('limits the sign-ups of one address', async () => {
    const address = `192.0.2.${crypto.randomInt(1, 255)}`;
    for (let i = 0; i < defaults.signUpsPerMinute; i++) {
      await fromAddress(address).signUp();
    }
    const limited = await failure(fromAddress(address).signUp());
    assert.equal(limited.status, 429);
  });
});

describe('password and name rules, counted in code points as the game counts them', () => {
  const accepted = [
    { why: 'a password of 6 emoji', username: uniqueName('emoji'), password: '😀'.repeat(6) },
    { why: 'a password of 128 emoji', username: uniqueName('long'), password: '😀'.repeat(128) },
    { why: 'a Chinese name of 3 signs', username: chineseName(), password: 'secret-pass' },
  ];
  for (const { why, username, password } of accepted) {
    it(`accepts ${why}`, async () => {
      const player = await new Client().signUp(username, password);
      assert.ok(player.user.objectId);
    });
  }
  const refused = [
    { why: 'a password of 5 emoji', username: uniqueName('p'), password: '😀'.repeat(5) },
    { why: 'a password of 129 signs', username: uniqueName('p'), password: 'x'.repeat(129) },
    { why: 'a password holding the name', username: 'holder7', password: 'myholder7pass' },
    { why: 'a name of 2 emoji', username: '😀😀', password: 'secret-pass' },
    { why: 'a name of 33 Chinese signs', username: '测'.repeat(33), password: 'secret-pass' },
    { why: 'a C1 control sign in the name', username: 'bad\u0085name', password: 'secret-pass' },
  ];
  for (const { why, username, password } of refused) {
    it(`refuses ${why}`, async () => {
      assert.equal(await refusal(new Client().signUp(username, password)), 142);
    });
  }
});
