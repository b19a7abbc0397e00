// Figures for the benchmarks and the tests, taken at the page's interface to the program
// (SprocketPage): frames drawn, bells rung, and, where the page was opened with ?figures (the
// benchmarks), when the first frame came and how long each key took from the program taking it
// to the rows being up to date (the program waits again) and to the next animation frame.

import * as session from '../../../page/session.js';

const kKeptKeys = 1000;  // the latest keys are enough
const timed = new URLSearchParams(location.search).has('figures');
export const stats = {frames: 0, bells: 0, keyToFrame: [], keyToPaint: []};
let firstFrame = true;
/** @type {number | null} */
let keyTime = null;  // when the program took the first key not yet shown

/**
 * @param {number[]} figures
 * @param {number} value  ms
 */
function record(figures, value) {
  if (figures.length >= kKeptKeys) figures.shift();
  figures.push(value);
}

/**
 * Wraps the functions of page (the page's SprocketPage) that the figures are taken at.
 * @param {import('../../../page/sprocket_page.js').ProgramInterface} page
 */
export function watch(page) {
  const {takeKey, keyArrived, frameDone, bell, ended} = page;
  page.takeKey = () => {
    const key = takeKey();
    // Replayed keys are the page's own, not the racer's.
    if (key && timed && keyTime === null && !session.replaying) keyTime = performance.now();
    return key;
  };
  page.keyArrived = (atSetup) => {
    const arrived = keyArrived(atSetup);
    // The program waits for a new key: the keys since keyTime have reached the rows.
    if (keyTime !== null && session.waiting()) {
      const start = keyTime;
      keyTime = null;
      record(stats.keyToFrame, performance.now() - start);
      requestAnimationFrame(() => record(stats.keyToPaint, performance.now() - start));
    }
    return arrived;
  };
  page.frameDone = () => {
    stats.frames++;
    if (firstFrame && timed) performance.mark('sprocket-first-frame');
    firstFrame = false;
    frameDone();
  };
  page.bell = () => {
    stats.bells++;
    bell();
  };
  page.ended = (/** @type {string} */ programError) => {
    keyTime = null;
    ended(programError);
  };
}
