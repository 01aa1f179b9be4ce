// Usage statistics sent to /events/NAME, one JSON line each in the data folder.
const fs = require('node:fs');

const eventName = /^[A-Za-z][A-Za-z0-9_]{0,39}$/;
const maxDimensions = 8;

class EventLog {
  constructor(file) {
    this.file = file;
  }

  appOpened() {
    return Promise.resolve({});
  }

  // Refuses anything but a few short text dimensions, so the file cannot be flooded through it.
  async trackEvent(name, body, request) {
    if (!eventName.test(name)) return {};
    const given = (body && body.dimensions) || {};
    if (typeof given !== 'object' || Array.isArray(given)) return {};
    const entries = Object.entries(given);
    if (entries.length > maxDimensions) return {};
    const dimensions = {};
    for (const [key, value] of entries) {
      if (!eventName.test(key) || typeof value !== 'string' || value.length > 64) return {};
      dimensions[key] = value;
    }
    const user = request && request.auth && request.auth.user ? request.auth.user.id : null;
    const line = JSON.stringify({ at: new Date().toISOString(), name, user, dimensions });
    await fs.promises.appendFile(this.file, `${line}\n`, { mode: 0o600 });
    return {};
  }
}

module.exports = { EventLog };
