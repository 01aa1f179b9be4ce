// Parse Server's own guards against guessing passwords: an account locks for a while after
// a run of failed sign-ins, and sign-ins and sign-ups are limited per address. The values
// can be changed per installation in the data folder's security.json.
const fs = require('node:fs');
const path = require('node:path');

const defaults = {
  lockoutAttempts: 5,
  lockoutMinutes: 15,
  signInsPerMinute: 10,
  signUpsPerMinute: 5,
};

function readSettings(folder) {
  const file = path.join(folder, 'security.json');
  if (!fs.existsSync(file)) return { ...defaults };
  const settings = { ...defaults, ...JSON.parse(fs.readFileSync(file, 'utf8')) };
  for (const [name, value] of Object.entries(settings)) {
    if (!(name in defaults)) throw new Error(`${file}: unknown setting ${name}`);
    if (!Number.isInteger(value) || value < 1 || value > 100000) {
      throw new Error(`${file}: ${name} must be a whole number from 1`);
    }
  }
  return settings;
}

function securityOptions(folder) {
  const settings = readSettings(folder);
  const perMinute = (requestPath, requestCount, what) => ({
    requestPath,
    requestMethods: ['POST'],
    requestTimeWindow: 60 * 1000,
    requestCount,
    errorResponseMessage: `Too many ${what} from this address; try again in a minute.`,
  });
  return {
    // The server listens on loopback only: players reach it through a proxy on this machine,
    // which passes each player's address on. Callers on this machine itself are not limited.
    trustProxy: 'loopback',
    accountLockout: {
      threshold: settings.lockoutAttempts,
      duration: settings.lockoutMinutes,
      unlockOnPasswordReset: true,
    },
    rateLimit: [
      perMinute('/login', settings.signInsPerMinute, 'sign-ins'),
      perMinute('/users', settings.signUpsPerMinute, 'sign-ups'),
    ],
  };
}

module.exports = { securityOptions, defaults };
