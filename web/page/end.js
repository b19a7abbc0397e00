// The end of the program: a line under the grid says so, and its button starts the program again,
// on the last setup as a new visit would.

import {element} from './dom.js';
import * as loadOrder from './load_order.js';
import * as session from './session.js';
import * as touchKeys from './touch_keys.js';

const endLine = element('end-line', HTMLElement);
const endText = element('end-text', HTMLElement);
const restartButton = element('restart', HTMLButtonElement);
/** @type {(() => void) | null} */
let restart = null;  // resolves the program's wait for the restart button

/** @param {string} programError  empty when the program ended as it should */
export function ended(programError) {
  session.stop();
  endText.textContent = programError
      ? 'The program has ended: ' + programError + '.'
      : 'The program has ended.';
  endLine.hidden = false;
  touchKeys.refresh();
}

/** @returns {Promise<void>} */
export function restartPressed() {
  return new Promise((resolve) => (restart = resolve));
}

restartButton.addEventListener('click', () => {
  if (session.running || !restart) return;
  endLine.hidden = true;
  session.start();
  session.resume(loadOrder.keysOfARestart());
  const resume = restart;
  restart = null;
  touchKeys.refresh();
  resume();
});

// The program waits for the restart button.
export function waiting() {
  return restart !== null;
}

