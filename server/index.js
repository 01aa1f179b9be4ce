// Starts Lantaro's backend. Usage: node index.js --data DIR [--port P] [--workers N]
// With several workers, each is a whole Parse Server sharing the one port: they keep no state
// of their own beyond caches, so the database is all they share.
const cluster = require('node:cluster');
const fs = require('node:fs');
const path = require('node:path');
const { startServer } = require('./src/startServer');

const usage = 'usage: node index.js --data DIR [--port P] [--workers N]';
const maxRestarts = 5;

function parseArguments(argv) {
  const options = { port: 1337, workers: 1 };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1] || ''];
    if (name === '--data' && value) options.data = path.resolve(value);
    else if (name === '--port' && /^[0-9]{1,5}$/.test(value)) options.port = Number(value);
    else if (name === '--workers' && /^([1-9]|1[0-6])$/.test(value)) options.workers = Number(value);
    else throw new Error(`${usage} (bad argument ${name})`);
  }
  if (!options.data) throw new Error(usage);
  return options;
}

// backend.sh stops the server by this number, and takes its presence as "started".
function announce(options) {
  fs.writeFileSync(path.join(options.data, 'parse.pid'), `${process.pid}\n`);
  console.log(`backend: serving http://127.0.0.1:${options.port}/parse with ${options.workers} worker(s)`);
}

function fork() {
  return new Promise((resolve, reject) => {
    const worker = cluster.fork();
    worker.once('message', (message) => (message === 'ready' ? resolve(worker) : reject(new Error(message))));
    worker.once('exit', (code) => reject(new Error(`a worker stopped while starting (exit ${code})`)));
  });
}

async function runPrimary(options) {
  // The first worker brings the schema up to date alone; the others find it done.
  await fork();
  await Promise.all(Array.from({ length: options.workers - 1 }, fork));
  let restarts = 0;
  cluster.on('exit', (worker, code, signal) => {
    if (worker.exitedAfterDisconnect) return;
    console.error(`backend: a worker stopped (${signal || code})`);
    // A worker that keeps dying points to a fault a restart will not mend.
    if (++restarts > maxRestarts) process.exit(1);
    cluster.fork();
  });
  const stop = () => {
    for (const worker of Object.values(cluster.workers)) worker.kill();
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  announce(options);
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  if (cluster.isWorker) {
    process.on('disconnect', () => process.exit(0)); // the primary is gone
    await startServer(options);
    process.send('ready');
  } else if (options.workers > 1) {
    await runPrimary(options);
  } else {
    await startServer(options);
    announce(options);
  }
}

main().catch((error) => {
  console.error(`backend: ${error.message}`);
  if (cluster.isWorker) process.send(error.message);
  process.exit(1);
});
