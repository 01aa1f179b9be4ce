#!/usr/bin/env node
// Load on the online backend, over loopback only: simulated players sign up and in, befriend a
// few others, then post scores for random levels and read leaderboards for a while. Reports
// requests per second and latencies, then checks every stored best against what was posted.
//   url=$(scripts/backend.sh start --data build/bench-backend)
//   node bench/online_load.js --url "$url" --data build/bench-backend [--players 500] [--seconds 60]
const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');

const limits = { players: [1, 2000], seconds: [1, 600], friends: [0, 20] };

function parseArguments(argv) {
  const options = {
    url: process.env.LANTARO_ONLINE_URL || 'http://127.0.0.1:1337/parse',
    data: path.join(__dirname, '..', 'build', 'backend'),
    players: 500,
    seconds: 60,
    friends: 3,
  };
  for (let i = 0; i < argv.length; i += 2) {
    const name = argv[i].replace(/^--/, '');
    const value = argv[i + 1];
    if (!(name in options) || value === undefined) usage(`unknown or incomplete option ${argv[i]}`);
    if (limits[name]) {
      const number = Number(value);
      const [min, max] = limits[name];
      if (!Number.isInteger(number) || number < min || number > max) usage(`--${name} takes ${min}..${max}`);
      options[name] = number;
    } else {
      options[name] = value;
    }
  }
  const host = new URL(options.url).hostname;
  if (!['127.0.0.1', 'localhost', '[::1]'].includes(host)) usage('the load goes to a loopback backend only');
  return options;
}

function usage(message) {
  console.error(`online_load: ${message}`);
  console.error('usage: node bench/online_load.js [--url URL] [--data DIR] [--players N] [--seconds S] [--friends F]');
  process.exit(2);
}

class Backend {
  constructor(url, headers = {}) {
    this.url = url;
    this.headers = { 'X-Parse-Application-Id': 'lantaro', 'Content-Type': 'application/json', ...headers };
  }

  async request(method, route, body, sessionToken) {
    const headers = sessionToken ? { ...this.headers, 'X-Parse-Session-Token': sessionToken } : this.headers;
    const response = await fetch(`${this.url}${route}`, {
      method,
      headers,
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const parsed = await response.json();
    if (!response.ok) throw new Error(`${method} ${route}: ${response.status} ${parsed.error}`);
    return parsed;
  }
}

// Runs the jobs with at most `width` of them at a time.
async function inBatches(items, width, job) {
  let next = 0;
  const worker = async () => {
    while (next < items.length) await job(items[next++]);
  };
  await Promise.all(Array.from({ length: Math.min(width, items.length) }, worker));
}

function percentile(sorted, fraction) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(fraction * sorted.length))];
}

function describeLatencies(name, samples) {
  const sorted = [...samples].sort((a, b) => a - b);
  const ms = (value) => `${value.toFixed(1)} ms`;
  return `${name}: ${sorted.length} calls, p50 ${ms(percentile(sorted, 0.5))}, p99 ${ms(percentile(sorted, 0.99))}`;
}

async function timed(samples, call) {
  const start = process.hrtime.bigint();
  const result = await call();
  samples.push(Number(process.hrtime.bigint() - start) / 1e6);
  return result;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const masterKey = fs.readFileSync(path.join(options.data, 'parse', 'master.key'), 'utf8').trim();
  const backend = new Backend(options.url);
  const run = crypto.randomBytes(4).toString('hex');
  const players = Array.from({ length: options.players }, (_, i) => ({
    username: `load${run}n${i}`,
    password: crypto.randomBytes(9).toString('hex'),
    best: new Map(),
  }));

  let start = Date.now();
  await inBatches(players, 32, async (player) => {
    const user = await backend.request('POST', '/users', { username: player.username, password: player.password });
    Object.assign(player, { id: user.objectId, friendCode: user.friendCode });
  });
  console.log(`sign-up: ${players.length} players in ${((Date.now() - start) / 1000).toFixed(1)} s`);
  start = Date.now();
  await inBatches(players, 32, async (player) => {
    const session = await backend.request('POST', '/login', { username: player.username, password: player.password });
    player.sessionToken = session.sessionToken;
  });
  console.log(`sign-in: ${players.length} players in ${((Date.now() - start) / 1000).toFixed(1)} s`);
  await inBatches(players, 32, async (player) => {
    for (let i = 0; i < options.friends; i++) {
      const friend = players[crypto.randomInt(players.length)];
      if (friend !== player) {
        await backend.request('POST', '/functions/befriend', { code: friend.friendCode }, player.sessionToken);
      }
    }
  });

  const postLatency = [];
  const boardLatency = [];
  const wrongAnswers = [];
  const deadline = Date.now() + options.seconds * 1000;
  const windowStart = Date.now();
  // Each player plays alone and in order, as one device does: every answer's best is known.
  await Promise.all(players.map(async (player) => {
    while (Date.now() < deadline) {
      const level = 1 + crypto.randomInt(100);
      if (crypto.randomInt(4) === 0) {
        await timed(boardLatency, () =>
          backend.request('POST', '/functions/leaderboard', { level }, player.sessionToken));
        continue;
      }
      const score = crypto.randomInt(100000);
      const stars = crypto.randomInt(4);
      const expected = Math.max(score, player.best.get(level)?.score ?? -1);
      const { result } = await timed(postLatency, () =>
        backend.request('POST', '/functions/postScore', { level, score, stars }, player.sessionToken));
      if (result.best !== expected) wrongAnswers.push({ player: player.username, level, expected, got: result.best });
      const before = player.best.get(level);
      if (!before || score > before.score) player.best.set(level, { score, stars: Math.max(stars, before?.stars ?? 0) });
      else before.stars = Math.max(before.stars, stars);
    }
  }));
  const seconds = (Date.now() - windowStart) / 1000;
  const requests = postLatency.length + boardLatency.length;
  console.log(`load: ${requests} requests in ${seconds.toFixed(1)} s, ${(requests / seconds).toFixed(0)} requests/s`);
  console.log(describeLatencies('score post', postLatency));
  console.log(describeLatencies('leaderboard read', boardLatency));

  const problems = [...wrongAnswers.map((w) => `answer ${JSON.stringify(w)}`), ...(await checkStored(options, masterKey, players))];
  const expectedRows = players.reduce((sum, player) => sum + player.best.size, 0);
  if (problems.length) {
    console.log(`check: ${problems.length} scores lost or misattributed, e.g. ${problems.slice(0, 3).join('; ')}`);
    process.exit(1);
  }
  console.log(`check: all ${expectedRows} stored bests match what each player posted; none lost or misattributed`);
}

// Reads every stored score of this run's players with the master key, page by page.
async function checkStored(options, masterKey, players) {
  const admin = new Backend(options.url, { 'X-Parse-Master-Key': masterKey });
  const byId = new Map(players.map((player) => [player.id, player]));
  const seen = new Set();
  const problems = [];
  const ids = [...byId.keys()];
  for (let i = 0; i < ids.length; i += 50) {
    const owners = ids.slice(i, i + 50).map((objectId) => ({ __type: 'Pointer', className: '_User', objectId }));
    let skip = 0;
    for (;;) {
      const where = encodeURIComponent(JSON.stringify({ owner: { $in: owners } }));
      const { results } = await admin.request('GET', `/classes/Score?where=${where}&limit=1000&skip=${skip}&order=objectId`);
      for (const row of results) {
        const player = byId.get(row.owner.objectId);
        const expected = player.best.get(row.level);
        const key = `${player.id}/${row.level}`;
        if (seen.has(key)) problems.push(`two records for ${key}`);
        seen.add(key);
        if (!expected || expected.score !== row.score || expected.stars !== row.stars) {
          problems.push(`${key} holds ${row.score}/${row.stars}, posted best ${JSON.stringify(expected)}`);
        }
        if (row.name !== player.username) problems.push(`${key} is named ${row.name}`);
      }
      if (results.length < 1000) break;
      skip += results.length;
    }
  }
  for (const player of players) {
    for (const level of player.best.keys()) {
      if (!seen.has(`${player.id}/${level}`)) problems.push(`${player.id}/${level} was lost`);
    }
  }
  return problems;
}

main().catch((error) => {
  console.error(`online_load: ${error.message}`);
  process.exit(1);
});
