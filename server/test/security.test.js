const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Client, players, refusal, masterKey, dataFolder, administrator } = require('./lib/Client');

const pointerTo = (player) => ({ __type: 'Pointer', className: '_User', objectId: player.user.objectId });

describe('what clients may not do', () => {
  const directWrites = [
    ['Score', (me) => ({ owner: pointerTo(me), level: 1, score: 99999999, stars: 3, name: 'x' })],
    ['Friendship', (me, other) => ({ owner: pointerTo(me), friend: pointerTo(other) })],
    ['FeedPost', (me) => ({ owner: pointerTo(me), text: 'x', level: 1, likes: 1000 })],
    ['Like', (me) => ({ owner: pointerTo(me), post: { __type: 'Pointer', className: 'FeedPost', objectId: 'x' } })],
    ['Cheats', () => ({ unlimitedLives: true })],
  ];
  for (const [className, record] of directWrites) {
    it(`refuses writing ${className} directly`, async () => {
      const [me, other] = await players(2);
      assert.ok([119, 142].includes(await refusal(me.request('POST', `/classes/${className}`, record(me, other)))));
      const where = encodeURIComponent(JSON.stringify({ owner: pointerTo(me) }));
      const stored = await administrator()
        .request('GET', `/classes/${className}?where=${where}&count=1&limit=0`)
        .catch((error) => (error.code === 119 || error.code === 103 ? { count: 0 } : Promise.reject(error)));
      assert.equal(stored.count, 0);
    });
  }

  it('refuses changing, deleting or reading records the functions wrote', async () => {
    const [me, friend] = await players(2);
    await me.call('befriend', { code: friend.user.friendCode });
    await me.call('postScore', { level: 2, score: 50, stars: 1 });
    const { postId } = await me.call('share', { level: 2, stars: 1, score: 50, text: 'hi' });
    for (const className of ['Score', 'Friendship', 'Like']) {
      assert.equal(await refusal(me.request('GET', `/classes/${className}`)), 119, className);
    }
    assert.equal(await refusal(me.request('PUT', `/classes/FeedPost/${postId}`, { likes: 500 })), 119);
    assert.equal(await refusal(me.request('DELETE', `/classes/FeedPost/${postId}`)), 119);
    assert.equal(await refusal(friend.request('GET', `/classes/FeedPost/${postId}`)), 101);
  });

  it('refuses the schema, roles, installations and the master-key routes to a player', async () => {
    const [me] = await players(1);
    const routes = [
      ['GET', '/schemas'],
      ['POST', '/schemas/Cheats', { className: 'Cheats' }],
      ['PUT', '/schemas/Progress', { fields: { lives: { type: 'Number' } } }],
      ['GET', '/serverInfo'],
      ['POST', '/push', { where: {}, data: { alert: 'x' } }],
      ['POST', '/roles', { name: 'Admins', ACL: { '*': { read: true } } }],
      ['POST', '/installations', { deviceType: 'android', installationId: 'a1b2c3d4' }],
    ];
    for (const [method, route, body] of routes) {
      const { status, text } = await me.raw(method, route, body);
      assert.ok(status >= 400, `${method} ${route} answered ${status}: ${text.slice(0, 80)}`);
    }
  });

  it('keeps the master key in a file only its owner reads, and out of the logs', () => {
    const service = path.join(dataFolder, 'parse');
    for (const secret of ['master.key', 'database.password']) {
      assert.equal(fs.statSync(path.join(service, secret)).mode & 0o077, 0, secret);
    }
    const logs = [path.join(dataFolder, 'backend.log'), path.join(service, 'parse.log'),
      path.join(dataFolder, 'postgres', 'postgres.log')];
    const password = fs.readFileSync(path.join(service, 'database.password'), 'utf8').trim();
    for (const log of logs.filter((file) => fs.existsSync(file))) {
      const text = fs.readFileSync(log, 'utf8');
      assert.ok(!text.includes(masterKey), `${log} holds the master key`);
      assert.ok(!text.includes(password), `${log} holds the database password`);
    }
  });

  it('takes pictures only, from signed-in players only, and small ones', async () => {
    const [me] = await players(1);
    const uploads = [
      [me, 'page.html', 'text/html', '<script>alert(1)</script>'],
      [me, 'face.svg', 'image/svg+xml', '<svg xmlns="http://www.w3.org/2000/svg"/>'],
      [me, 'page.png', 'image/png', '<script>alert(1)</script>'],
      [me, 'face.jpg', 'image/jpeg', Buffer.from('89504e470d0a1a0a', 'hex').subarray(0, 4)],
      [me, 'big.png', 'image/png', Buffer.alloc(1024 * 1024 + 1)],
      [new Client(), 'face.png', 'image/png', Buffer.from('png')],
    ];
    for (const [player, name, type, body] of uploads) {
      const { status } = await player.upload(name, type, body);
      assert.ok(status === null || status >= 400, `${name} was taken (${status})`);
    }
  });

  it('refuses to run the functions signed out', async () => {
    const stranger = new Client();
    for (const name of ['friends', 'postScore', 'leaderboard', 'progress', 'befriend', 'share', 'like']) {
      assert.equal(await refusal(stranger.call(name, { level: 1, score: 1, stars: 1 })), 209, name);
    }
  });
});

describe('usage statistics', () => {
  const eventsFile = path.join(dataFolder, 'parse', 'events.jsonl');
  const lines = () => (fs.existsSync(eventsFile) ? fs.readFileSync(eventsFile, 'utf8').trim().split('\n') : []);

  it('writes a well-formed event with its player, and drops malformed ones', async () => {
    const [me] = await players(1);
    const sent = [
      ['OnWin', { dimensions: { OnWin: '12' } }, true],
      ['OnEnterGame', { dimensions: { OnEnterGame: '3' } }, true],
      ['Bad-Name', { dimensions: { x: '1' } }, false],
      ['OnLose', { dimensions: { OnLose: 'x'.repeat(65) } }, false],
      ['OnLose', { dimensions: { OnLose: 4 } }, false],
      ['OnLose', { dimensions: Object.fromEntries(Array.from({ length: 9 }, (_, i) => [`d${i}`, '1'])) }, false],
    ];
    for (const [name, body, kept] of sent) {
      assert.deepEqual(await me.request('POST', `/events/${name}`, body), {});
    }
    const mine = lines().map((line) => JSON.parse(line)).filter((event) => event.user === me.user.objectId);
    assert.deepEqual(mine.map(({ name, dimensions }) => ({ name, dimensions })),
      sent.filter(([, , kept]) => kept).map(([name, body]) => ({ name, dimensions: body.dimensions })));
  });
});
