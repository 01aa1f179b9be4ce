const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { dataFolder } = require('./lib/Client');

const script = path.join(__dirname, '..', '..', 'scripts', 'backend.sh');
const run = (...args) => spawnSync('bash', [script, ...args], { encoding: 'utf8' });

describe('scripts/backend.sh', () => {
  it('reports the running backend and prints the same URL when started again', () => {
    const status = run('status', '--data', dataFolder);
    assert.equal(status.status, 0, status.stderr);
    assert.equal(status.stdout.trim(), process.env.LANTARO_ONLINE_URL);
    const again = run('start', '--data', dataFolder);
    assert.equal(again.status, 0, again.stderr);
    assert.equal(again.stdout, `${process.env.LANTARO_ONLINE_URL}\n`);
  });

  const usageErrors = [
    ['restart'],
    ['start', '--port', 'http'],
    ['start', '--port', '70000'],
    ['start', '--workers', '0'],
    ['start', '--data'],
    ['status', '--verbose'],
  ];
  for (const args of usageErrors) {
    it(`answers "${args.join(' ')}" with its usage and exit 2`, () => {
      const result = run(...args);
      assert.equal(result.status, 2);
      assert.equal(result.stdout, '');
      assert.match(result.stderr, /^usage: scripts\/backend\.sh/);
    });
  }

  it('says a data folder without a backend is not running, and makes none', () => {
    const nowhere = path.join(dataFolder, 'no-backend-here');
    const status = run('status', '--data', nowhere);
    assert.equal(status.status, 3);
    assert.equal(status.stdout, '');
    assert.equal(run('stop', '--data', nowhere).status, 0);
    assert.ok(!fs.existsSync(nowhere));
  });
});
