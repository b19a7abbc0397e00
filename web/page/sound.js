// The bell: the grid's border flashes and, where Web Audio works, a short square tone sounds.

import * as grid from './grid.js';
import * as session from './session.js';

const kFlashMs = 150;
const kToneHz = 800;
const kToneSeconds = 0.12;
const kVolume = 0.05;
/** @type {AudioContext | null} */
let audio = null;

export function bell() {
  if (session.replaying) return;  // the racer heard it before the reload
  grid.screen.classList.add('bell');
  setTimeout(() => grid.screen.classList.remove('bell'), kFlashMs);
  try {
    audio = audio || new AudioContext();
    const tone = audio.createOscillator();
    const gain = audio.createGain();
    tone.type = 'square';
    tone.frequency.value = kToneHz;
    gain.gain.value = kVolume;
    tone.connect(gain).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + kToneSeconds);
  } catch (error) {
    // No sound where Web Audio is missing: the flash still shows the bell.
  }
}

