// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The served page's service worker: keeps the page, its manifest and icons
// at the first visit and answers from them, so that the page opens with no
// network. Its cache is named after the files' digest: a new build on the
// server is a new worker (the browser compares the script), which keeps the
// new files and drops the old; the page shows them from its next opening.
'use strict';
const CACHE = 'hissan-@@DIGEST@@';
const FILES = @@FILES@@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('hissan-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});
// The kept copy first (the address's fragment never reaches here, and a
// query changes nothing on the page); anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(event.request)));
});
