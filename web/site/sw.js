'use strict';
// Keeps every file of the site in a cache of this version, so that after one visit the page works
// with the network off. A new version of the site comes with another sw.js: the browser installs
// it on the next visit, it fills a cache of its own and removes the old one.
const VERSION = '@VERSION@';  // the site's contents, hashed
const FILES = [/* @FILES@ */];  // filled in by web/site_build/make_site.py
const CACHE = 'sprocketmatic-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'}))))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys
          .filter((key) => key.startsWith('sprocketmatic-') && key !== CACHE)
          .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
      .then((cache) => cache.match(event.request, {ignoreSearch: true}))
      .then((cached) => cached || fetch(event.request)));
});
