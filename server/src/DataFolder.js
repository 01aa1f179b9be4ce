// The per-installation secrets and settings that scripts/backend.sh writes into the data
// folder. The master key and the database password are read here and nowhere else.
const fs = require('node:fs');
const path = require('node:path');

function readSecret(folder, name) {
  const file = path.join(folder, name);
  const mode = fs.statSync(file).mode & 0o077;
  if (mode !== 0) throw new Error(`${file} must be readable by its owner only`);
  const value = fs.readFileSync(file, 'utf8').trim();
  if (value.length < 16) throw new Error(`${file} is too short to be a secret`);
  return value;
}

function readDataFolder(folder) {
  const postgresPort = Number(fs.readFileSync(path.join(folder, 'postgres.port'), 'utf8'));
  if (!Number.isInteger(postgresPort) || postgresPort < 1 || postgresPort > 65535) {
    throw new Error(`${folder}/postgres.port does not hold a port`);
  }
  const password = encodeURIComponent(readSecret(folder, 'database.password'));
  return {
    folder,
    masterKey: readSecret(folder, 'master.key'),
    databaseURI: `postgres://lantaro:${password}@127.0.0.1:${postgresPort}/lantaro`,
    eventsFile: path.join(folder, 'events.jsonl'),
  };
}

module.exports = { readDataFolder };
