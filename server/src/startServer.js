// One Parse Server on 127.0.0.1 over the PostgreSQL database of one data folder, with the
// game's schema and Cloud Code.
const { ParseServer } = require('parse-server');
const { PostgresStorageAdapter } = require('parse-server/lib/Adapters/Storage/Postgres/PostgresStorageAdapter');
const FileSystemAdapter = require('@parse/fs-files-adapter');
const pgp = require('pg-promise')();
const { readDataFolder } = require('./DataFolder');
const { definitions, uniqueKeys } = require('./schema');
const { EventLog } = require('./EventLog');
const { registerCloud } = require('../cloud/main');
const { securityOptions } = require('./security');

const appId = 'lantaro';

async function startServer(options) {
  const folder = readDataFolder(options.data);
  // The files adapter writes under the working folder.
  process.chdir(folder.folder);
  const adapter = new PostgresStorageAdapter({
    uri: folder.databaseURI,
    databaseOptions: { allowPublicExplain: false },
  });
  const database = pgp({ connectionString: folder.databaseURI, max: 5 });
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
    ...securityOptions(folder.folder),
    passwordPolicy: {
      // Counted in code points, as the game counts them.
      validatorPattern: /^.{6,128}$/su,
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
}


module.exports = { startServer };
