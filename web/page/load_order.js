// What a start of the program replays: a link in the address (its keys; a refused link or
// "Start afresh" starts at the unit question, whatever is kept), else a notebook entry being
// reopened, else the tab's session (a reload), else the site's last setup (a new visit), else
// nothing (the unit question).

import * as failure from './failure.js';
import * as keeping from './keeping.js';
import * as notebookReopen from './notebook_reopen.js';
import * as share from './share.js';
import * as startAfresh from './start_afresh.js';

import {kMaxKeys, kNoKeys} from './key_text.js';

/** @typedef {import('./key_text.js').ReadKeys} ReadKeys */

// The keys for the page's first run.
/** @returns {ReadKeys} */
export function keysOfThisLoad() {
  if (startAfresh.asked()) return kNoKeys;
  const linked = share.keysOfLink();
  if (linked === false) {
    failure.notice('The link holds something other than keys of the program, or more than ' +
                       kMaxKeys.toLocaleString('en') + ' of them.',
                   'The program starts afresh.');
    return kNoKeys;
  }
  return linked || notebookReopen.keysToReopen() || keeping.tabSessionKeys() ||
      keeping.lastSetupKeys() || kNoKeys;
}

// The keys for a run started again after the end: the last setup, as on a new visit.
/** @returns {ReadKeys} */
export function keysOfARestart() {
  return keeping.lastSetupKeys() || kNoKeys;
}
