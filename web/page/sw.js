// The page's service worker: it keeps this build's own files in a cache of their own, so that
// after one visit the page opens and works with the server gone. web/build.sh fills in the
// build's version and files; a new build installs a new worker, whose cache replaces the old.
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const PREFIX = `pomu ${self.registration.scope} `;  // pages at other paths keep their caches
const CACHE = PREFIX + VERSION;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CACHE)
        .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((keys) => Promise.all(keys.filter((key) => key.startsWith(PREFIX) && key !== CACHE)
            .map((key) => caches.delete(key))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
    // The folder's own address is its index.html.
    const folder = new URL(request.url).pathname === new URL(self.registration.scope).pathname;
    const own = request.mode === 'navigate' && folder ? 'index.html' : request;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(own, { ignoreSearch: true }))
        .then((cached) => cached ?? fetch(request)));
});
