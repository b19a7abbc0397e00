// The blink of the cursor and of blinking characters, in steps: one class on the grid switched
// twice a second while anything on it blinks, rather than an animation that restyles every frame.

import {element} from './dom.js';

const kHalfPeriodMs = 530;
const screen = element('screen', HTMLElement);
/** @type {number | null} */
let timer = null;

// After each frame: blink while the cursor shows or a character blinks, and from the start of
// a step, so that a moving cursor shows at once.
export function follow() {
  const blinking = screen.querySelector('.cur, .k') !== null;
  screen.classList.remove('blink-off');
  if (timer !== null) {
    clearInterval(timer);
    timer = null;
  }
  if (blinking) timer = setInterval(() => screen.classList.toggle('blink-off'), kHalfPeriodMs);
}

