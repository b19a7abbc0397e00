// Figures for the benchmarks and the tests: frames shown, bells rung, and, where the page was
// opened with ?figures (the benchmarks), when the first frame came and how long each key took to
// reach the rows and the screen.

const kKeptKeys = 1000;  // the latest keys are enough
const timed = new URLSearchParams(location.search).has('figures');
export const stats = {frames: 0, bells: 0, keyToFrame: [], keyToPaint: []};
let keyTime = null;  // when the first key not yet shown arrived

function record(figures, value) {
  if (figures.length >= kKeptKeys) figures.shift();
  figures.push(value);
}

export function keyQueued() {
  if (timed && keyTime === null) keyTime = performance.now();
}

// A frame is shown; when no key is left waiting, the keys since keyTime have reached the rows.
export function frameShown(keysLeft) {
  if (stats.frames++ === 0 && timed) performance.mark('sprocket-first-frame');
  if (keyTime === null || keysLeft) return;
  const start = keyTime;
  keyTime = null;
  record(stats.keyToFrame, performance.now() - start);
  requestAnimationFrame(() => record(stats.keyToPaint, performance.now() - start));
}

export function forget() {
  keyTime = null;
}

