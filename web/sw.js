// Keeps the page's files so that the game opens and plays without a network once loaded.
const CACHE = 'lantaro-@CACHE_VERSION@';
const FILES = ['./', 'index.html', 'lantaro.js', 'lantaro.wasm', 'lantaro.data',
               'manifest.webmanifest'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
  self.skipWaiting();
});

// An older build's files are dropped once this build's worker takes over.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter((name) => name !== CACHE)
                                                       .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// The page's files come from the cache; query strings (the test's arguments) do not matter.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') {
    return;
  }
  event.respondWith(caches.open(CACHE).then((cache) =>
      cache.match(event.request, {ignoreSearch: true})
          .then((kept) => kept || fetch(event.request))));
});
