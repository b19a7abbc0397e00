// Where the notebook is kept: the browser's storage for the site (localStorage), which outlives a
// reload, the tab, an update of the site and the network. Every change reads the notebook again
// first, so that two tabs do not write over each other's entries, and what cannot be read is
// never written over: entries that are not setups are written back as they were, and a notebook
// that cannot be read at all is kept until the racer chooses to start a new one. Where the
// browser keeps no storage for the page (some engines for a page opened as a file, a private
// window) the notebook lives in the page until it is closed, and says so.

import * as entries from './notebook_entries.js';

const kStorageKey = 'sprocketmatic-notebook';

/** @typedef {import('./notebook_entries.js').Entry} Entry */

/**
 * The browser's storage for the site, or null where it is refused. Storage that is full is still
 * read; a change that cannot be written says so.
 * @returns {Storage | null}
 */
function siteStorage() {
  try {
    const store = window.localStorage;
    store.getItem(kStorageKey);
    return store;
  } catch (error) {
    return null;  // refused (a privacy setting, a file the engine keeps nothing for)
  }
}

const storage = siteStorage();
let inPage = '';  // the notebook's text where there is no storage

/**
 * Where there is no storage for the notebook, why, in words for the racer; else null.
 * @returns {string | null}
 */
export function notKeptWhy() {
  if (storage) return null;
  return location.protocol === 'file:'
      ? 'Opened as a file, this browser keeps no storage for the page: the notebook lasts ' +
        'until the page is closed. Export it to keep it, or open the page from its web address.'
      : 'This browser keeps no storage for the page (a private window, or a setting): the ' +
        'notebook lasts until the page is closed. Export it to keep it.';
}

function readText() {
  if (!storage) return inPage;
  try {
    return storage.getItem(kStorageKey) || '';
  } catch (error) {
    return '';
  }
}

/**
 * The notebook as kept now.
 * @returns {import('./notebook_entries.js').ReadNotebook}
 */
export function read() {
  const text = readText();
  if (text === '') return {entries: [], unread: [], problem: null};
  return entries.readNotebook(text);
}

/**
 * Applies `change` to the entries as kept now and keeps the result. Gives what change returned
 * (ok), or why nothing was changed, in words (refused): the notebook kept cannot be read, or the
 * storage is full (then nothing of the change is kept).
 * @template T
 * @param {(entries: Entry[]) => T} change
 * @returns {{ok: T} | {refused: string}}
 */
export function update(change) {
  const notebook = read();
  if (notebook.problem) {
    return {refused: 'The notebook kept in this browser cannot be read (' + notebook.problem +
                '); nothing was changed.'};
  }
  const result = change(notebook.entries);
  const text = entries.writeNotebook(notebook.entries, notebook.unread);
  if (!storage) {
    inPage = text;
    return {ok: result};
  }
  try {
    storage.setItem(kStorageKey, text);
  } catch (error) {
    return {refused: "The browser's storage for the page is full: nothing was changed. Export " +
                'the notebook, then delete setups you no longer need.'};
  }
  return {ok: result};
}

// Removes a notebook that cannot be read, at the racer's word, so that a new one can be kept.
export function discard() {
  if (!storage) {
    inPage = '';
    return;
  }
  try {
    storage.removeItem(kStorageKey);
  } catch (error) {
    // Left as it is: the notebook still says it cannot be read.
  }
}

/**
 * Calls `changed` when another tab of the site changes the notebook.
 * @param {() => void} changed
 */
export function onChangeElsewhere(changed) {
  window.addEventListener('storage', (e) => {
    if (e.key === kStorageKey || e.key === null) changed();
  });
}
