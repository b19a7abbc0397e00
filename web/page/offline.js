// Installing the page as an app and working offline: the web manifest and the service worker.
// Both need a server: a page opened as a file has neither, and its browser would only complain of
// the manifest it may not read.

if (location.protocol !== 'file:') {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.appendChild(manifest);
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch(() => {
        // Without a service worker (a page opened over plain http from another machine) the
        // page works as long as it is online.
      });
    });
  }
}
