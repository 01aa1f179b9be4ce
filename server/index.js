// Starts Lantaro's backend: Parse Server on 127.0.0.1 over the PostgreSQL database of one
// data folder. Usage: node index.js --data DIR [--port P]
const fs = require('node:fs');
const path = require('node:path');
const { ParseServer } = require('parse-server');
const { PostgresStorageAdapter } = require('parse-server/lib/Adapters/Storage/Postgres/PostgresStorageAdapter');
const FileSystemAdapter = require('@parse/fs-files-adapter');
const pgp = require('pg-promise')();
const { readDataFolder } = require('./src/DataFolder');
const { definitions, uniqueKeys } = require('./src/schema');
const { EventLog } = require('./src/EventLog');
const { registerCloud } = require('./cloud/main');

const appId = 'lantaro';

function parseArguments(argv) {
  const options = { port: 1337 };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (name === '--data' && value) options.data = path.resolve(value);
    else if (name === '--port' && /^[0-9]{1,5}$/.test(value || '')) options.port = Number(value);
    else throw new Error(`usage: node index.js --data DIR [--port P] (bad argument ${name})`);
  }
  if (!options.data) throw new Error('usage: node index.js --data DIR [--port P]');
  return options;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const folder = readDataFolder(options.data);
  // The files adapter writes under the working folder.
  process.chdir(folder.folder);
  const adapter = new PostgresStorageAdapter({
    uri: folder.databaseURI,
    databaseOptions: { allowPublicExplain: false },
  });
  const database = pgp(folder.databaseURI);
  const serverURL = `http://127.0.0.1:${options.port}/parse`;

  await ParseServer.startApp({
    appId,
    masterKey: folder.masterKey,
    masterKeyIps: ['127.0.0.1', '::1'],
    serverURL,
    port: options.port,
    host: '127.0.0.1',
    mountPath: '/parse',
    databaseAdapter: adapter,
    filesAdapter: new FileSystemAdapter(),
    fileUpload: {
      enableForPublic: false,
      enableForAnonymousUser: true,
      enableForAuthenticatedUser: true,
      fileExtensions: ['png', 'jpe?g'],
    },
    maxUploadSize: '1mb',
    analyticsAdapter: new EventLog(folder.eventsFile),
    cloud: (Parse) => registerCloud(Parse, { database, filesURL: `${serverURL}/files/${appId}/` }),
    allowClientClassCreation: false,
    enforcePrivateUsers: true,
    enableInsecureAuthAdapters: false,
    enableAnonymousUsers: true,
    passwordPolicy: {
      validatorPattern: /^.{6,128}$/s,
      validationError: 'The password must have 6 to 128 characters.',
      doNotAllowUsername: true,
    },
    maxLimit: 1000,
    encodeParseObjectInCloudFunction: true,
    pages: { enableRouter: true },
    logsFolder: null,
    logLevel: 'warn',
    schema: {
      definitions,
      strict: true,
      lockSchemas: true,
      afterMigration: async () => {
        for (const [className, fields] of uniqueKeys) {
          await adapter.ensureUniqueness(className, null, fields);
        }
      },
    },
  });
  // backend.sh stops the server by this number.
  fs.writeFileSync(path.join(folder.folder, 'parse.pid'), `${process.pid}\n`);
  console.log(`backend: serving ${serverURL}`);
}

main().catch((error) => {
  console.error(`backend: ${error.message}`);
  process.exit(1);
});
