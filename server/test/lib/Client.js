// A player talking to the backend over its REST API, as the game does. Every answer is also
// searched for the master key, so any test that ever receives it fails.
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');

const baseURL = process.env.LANTARO_ONLINE_URL;
if (!baseURL) {
  throw new Error('LANTARO_ONLINE_URL is not set: url=$(scripts/backend.sh start) and export it');
}
const dataFolder = process.env.LANTARO_BACKEND_DATA || path.join(__dirname, '../../../build/backend');
const masterKey = fs.readFileSync(path.join(dataFolder, 'parse', 'master.key'), 'utf8').trim();

class ParseError extends Error {
  constructor(status, body) {
    super(`${status}: ${body.error}`);
    this.status = status;
    this.code = body.code;
  }
}

// Unique per run, so the tests can share one backend with the game's own tests.
function uniqueName(prefix) {
  return `${prefix}${crypto.randomBytes(6).toString('hex')}`;
}

class Client {
  constructor(sessionToken = null, extraHeaders = {}) {
    this.sessionToken = sessionToken;
    this.extraHeaders = extraHeaders;
    this.user = null;
  }

  async raw(method, route, body, headers = {}) {
    const response = await fetch(`${baseURL}${route}`, {
      method,
      headers: {
        'X-Parse-Application-Id': 'lantaro',
        'Content-Type': 'application/json',
        ...(this.sessionToken ? { 'X-Parse-Session-Token': this.sessionToken } : {}),
        ...this.extraHeaders,
        ...headers,
      },
      body: body === undefined ? undefined : typeof body === 'string' ? body : JSON.stringify(body),
    });
    const text = await response.text();
    assert.ok(!text.includes(masterKey), `the master key reached a client in ${method} ${route}`);
    return { status: response.status, text };
  }

  // Uploads go on a connection of their own: the server may close one whose body it refuses
  // unread, and a reused connection would then fail the next call.
  upload(name, type, body) {
    return new Promise((resolve, reject) => {
      const target = new URL(`${baseURL}/files/${name}`);
      const headers = { 'X-Parse-Application-Id': 'lantaro', 'Content-Type': type };
      if (this.sessionToken) headers['X-Parse-Session-Token'] = this.sessionToken;
      const call = http.request(target, { method: 'POST', headers, agent: false }, (response) => {
        let text = '';
        response.setEncoding('utf8');
        response.on('data', (chunk) => (text += chunk));
        response.on('end', () => {
          assert.ok(!text.includes(masterKey), `the master key reached a client in an upload`);
          resolve({ status: response.statusCode, text });
        });
      });
      // The server may cut off an upload it refuses before it is all sent: no status then.
      call.on('error', (error) => {
        if (error.code === 'EPIPE' || error.code === 'ECONNRESET') resolve({ status: null, text: '' });
        else reject(error);
      });
      call.end(body);
    });
  }

  async request(method, route, body) {
    const { status, text } = await this.raw(method, route, body);
    const parsed = text ? JSON.parse(text) : {};
    if (status >= 400) throw new ParseError(status, parsed);
    return parsed;
  }

  async call(name, params = {}) {
    return (await this.request('POST', `/functions/${name}`, params)).result;
  }

  async signUp(username = uniqueName('player'), password = 'secret-pass') {
    this.user = await this.request('POST', '/users', { username, password });
    this.sessionToken = this.user.sessionToken;
    Object.assign(this.user, { username, password });
    return this;
  }

  async signUpAnonymously(id = crypto.randomUUID()) {
    this.user = await this.request('POST', '/users', { authData: { anonymous: { id } } });
    this.sessionToken = this.user.sessionToken;
    return this;
  }

  async logIn(username, password) {
    this.user = await this.request('POST', '/login', { username, password });
    this.sessionToken = this.user.sessionToken;
    return this;
  }

  me() {
    return this.request('GET', '/users/me');
  }
}

// The server side's own view, for checking what was stored.
function administrator() {
  return new Client(null, { 'X-Parse-Master-Key': masterKey });
}

async function players(count) {
  return Promise.all(Array.from({ length: count }, () => new Client().signUp()));
}

// Runs the call and hands back the Parse error code it was refused with.
async function refusal(promise) {
  try {
    await promise;
  } catch (error) {
    if (error instanceof ParseError) return error.code;
    throw error;
  }
  assert.fail('the call was accepted');
}

module.exports = { Client, ParseError, administrator, players, refusal, uniqueName, masterKey, dataFolder };
