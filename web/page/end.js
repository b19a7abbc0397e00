// The end of the program: a line under the grid says so, and its button starts the program again.

import * as session from './session.js';
import * as touchKeys from './touch_keys.js';

const endLine = document.getElementById('end-line');
const endText = document.getElementById('end-text');
const restartButton = document.getElementById('restart');
let restart = null;  // resolves the program's wait for the restart button

export function ended(programError) {
  session.stop();
  endText.textContent = programError
      ? 'The program has ended: ' + programError + '.'
      : 'The program has ended.';
  endLine.hidden = false;
  touchKeys.refresh();
}

export function restartPressed() {
  return new Promise((resolve) => (restart = resolve));
}

restartButton.addEventListener('click', () => {
  if (session.running || !restart) return;
  endLine.hidden = true;
  session.start();
  const resume = restart;
  restart = null;
  touchKeys.refresh();
  resume();
});

// The program waits for the restart button.
export function waiting() {
  return restart !== null;
}

