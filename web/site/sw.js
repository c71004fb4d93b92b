// Keeps the page's files so it opens with no network after the first visit.
// Online, every file comes from the server (so the page and its core are
// always of one build) and refreshes the copy kept; offline, the kept copy.
"use strict";
const kCache = "molvane-web";
const kFiles = ["./", "index.html", "style.css", "app.js", "words.js", "molvane-core.js",
                "molvane-core.wasm", "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(kCache).then((cache) =>
    fetch(event.request).then((response) => {
      if (response.ok) cache.put(event.request, response.clone());
      return response;
    }).catch(() => cache.match(event.request, { ignoreSearch: true }).then((kept) =>
      kept || Response.error()))));
});
