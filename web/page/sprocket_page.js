// The page's half of the browser platform, and the entry of the page's script: the program
// (sprocketmatic.js) calls the functions of the global SprocketPage; the page never calls into
// the program, it only wakes it. Before the program starts, the keys it replays are handed to it
// (load_order.js).

// The failure module first: where the browser lacks what the page needs, it says so and stops
// the script before anything else runs.
import * as failure from './failure.js';
import * as session from './session.js';
import * as grid from './grid.js';
import * as places from './places.js';
import * as blink from './blink.js';
import * as spoken from './spoken.js';
import * as largePrint from './large_print.js';
import * as touchKeys from './touch_keys.js';
import * as sound from './sound.js';
import * as share from './share.js';
import * as end from './end.js';
import * as loadOrder from './load_order.js';
import * as notebook from './notebook.js';
import './tips.js';
import './offline.js';

/**
 * @param {number} row  1 to 25
 * @param {string} markup  the row's cells as the page's markup
 */
function showRow(row, markup) {
  grid.showRow(row, markup);
  spoken.rowChanged(row);
  largePrint.rowChanged();
}

/** @param {string} json  the row of touch keys for what the program waits for */
function touchRow(json) {
  /** @type {import('./touch_keys.js').TouchRow} */
  const row = JSON.parse(json);
  session.showingSetup(row.setup);
  touchKeys.show(row);
}

/** @param {string} json  the screen's places */
function placesShown(json) {
  places.show(json);
  largePrint.placesChanged();
}

function frameDone() {
  failure.programDrew();
  share.update();
  blink.follow();
  // Replayed keys show their last screen only.
  if (session.moreToReplay()) return;
  notebook.frameShown();
  largePrint.frameShown();
  spoken.frameShown();
}

/** @param {string} programError  empty when the program ended as it should */
function ended(programError) {
  end.ended(programError);
  share.update();
}

/**
 * What the program calls (web/browser_platform.cpp), as the global SprocketPage.
 * @typedef {{
 *   takeKey: () => import('./key_text.js').KeyEvent | null,
 *   keyArrived: (atSetup: boolean) => Promise<void>,
 *   replayNext: (atSetup: boolean) => boolean,
 *   replayGoesOn: () => boolean,
 *   showRow: (row: number, markup: string) => void,
 *   touchRow: (json: string) => void,
 *   places: (json: string) => void,
 *   frameDone: () => void,
 *   bell: () => void,
 *   ended: (programError: string) => void,
 *   restartPressed: () => Promise<void>,
 * }} ProgramInterface
 */
/** @type {ProgramInterface} */
const programInterface = {
  takeKey: session.takeKey, keyArrived: session.keyArrived, replayNext: session.replayNext,
  replayGoesOn: session.moreToReplay, showRow, touchRow, places: placesShown, frameDone,
  bell: sound.bell, ended, restartPressed: end.restartPressed,
};
Object.assign(window, {SprocketPage: programInterface});
failure.whenNoticeCloses(grid.layout);

session.resume(loadOrder.keysOfThisLoad());

const program = document.createElement('script');
program.src = 'sprocketmatic.js';
program.addEventListener('error', failure.programNotLoaded);
document.body.appendChild(program);
