// Collects the page's console errors where the driver cannot hear the console (classic
// WebDriver): loaded before any script of the page, read back by the driver.
(() => {
  const errors = [];
  Object.defineProperty(window, 'sprocketConsoleErrors', {value: errors});
  const error = console.error.bind(console);
  console.error = (...args) => {
    errors.push(args.map(String).join(' '));
    error(...args);
  };
  const assert = console.assert.bind(console);
  console.assert = (condition, ...args) => {
    if (!condition) errors.push('assertion failed: ' + args.map(String).join(' '));
    assert(condition, ...args);
  };
  window.addEventListener('error', (e) => {
    const element = e.target !== window && e.target;
    errors.push(element ? 'failed to load ' + (element.src || element.href || element.tagName)
                        : `${e.message} (${e.filename}:${e.lineno})`);
  }, true);
  window.addEventListener('unhandledrejection', (e) => {
    errors.push('unhandled rejection: ' + String(e.reason));
  });
})();
