// The notebook of saved setups, a panel over the page (a modal dialog, never on the grid): the
// setup on the main screen saved under a name the racer gives it (track, conditions), with its
// date and its headline values as the grid showed them; the list of them, each to reopen, rename,
// delete or share; the whole notebook exported as a file (JSON, and CSV of the headline values)
// and imported back, merging. Reopening loads the page again with the entry's keys, as a shared
// link does, so that the screen is the one the program gives for them; the setup on the screen is
// never lost to it (the racer saves it first, or says it may go).

import * as entries from './notebook_entries.js';
import * as store from './notebook_store.js';
import * as files from './notebook_files.js';
import * as reopening from './notebook_reopen.js';
import * as headline from './headline.js';
import * as keyText from './key_text.js';
import * as session from './session.js';
import * as sharing from './share.js';
import * as failure from './failure.js';
import {element} from './dom.js';

/** @typedef {import('./notebook_entries.js').Entry} Entry */
/** @typedef {import('./notebook_entries.js').Headline} Headline */

/** @type {Headline} */
const kValueWords = {topSpeed: 'Top speed', gearRatio: 'Gear ratio', rollout: 'Rollout'};

const dialog = element('notebook', HTMLDialogElement);
const openButton = element('notebook-open', HTMLButtonElement);
const closeButton = element('notebook-close', HTMLButtonElement);
const note = element('notebook-note', HTMLElement);
const line = element('links', HTMLElement);  // the line under the grid: Share and the others
const kept = element('notebook-kept', HTMLParagraphElement);
const saveForm = element('notebook-save', HTMLFormElement);
const nameBox = element('notebook-name', HTMLInputElement);
const saveButton = element('notebook-save-button', HTMLButtonElement);
const saveHint = element('notebook-save-hint', HTMLParagraphElement);
const question = element('notebook-question', HTMLDivElement);
const message = element('notebook-message', HTMLParagraphElement);
const list = element('notebook-list', HTMLUListElement);
const empty = element('notebook-empty', HTMLParagraphElement);
const unreadable = element('notebook-unreadable', HTMLDivElement);

/** @type {Entry | null} */
let openAfterSave = null;  // the entry to reopen once the setup on the screen is saved

/** @param {string} text */
function say(text) {
  message.textContent = text;
}

/**
 * “name”, as the messages quote a name.
 * @param {string} name
 */
function quoted(name) {
  return '\u201c' + name + '\u201d';
}

/**
 * "1 setup", "2 setups".
 * @param {number} n
 * @param {string} one
 * @param {string} more
 */
function counted(n, one, more = one + 's') {
  return `${n} ${n === 1 ? one : more}`;
}

/** @param {string} saved */
function dateShown(saved) {
  return new Date(saved).toLocaleString(undefined, {dateStyle: 'medium', timeStyle: 'short'});
}

// Why the setup on the screen cannot be saved now, or '' where it can: the main screen shows
// it, and it took no more keys than an entry holds.
function whyNotSaved() {
  if (!session.running || !session.setupShown || !session.waiting() ||
      session.setupKeys() === 0 || headline.shown() === null) {
    return 'A setup can be saved at the main screen.';
  }
  if (session.setupKeys() > keyText.kMaxKeys) {
    return `This setup took more than ${keyText.kMaxKeys.toLocaleString('en')} keys, more ` +
        'than the notebook keeps.';
  }
  return '';
}

function canSave() {
  return whyNotSaved() === '';
}

/** @type {(() => void) | null} */
let dropQuestion = null;  // answers the question shown with none

/**
 * Asks the racer; resolves with the choice's index, or -1 for none (the panel closed).
 * @param {string} text
 * @param {string[]} choices
 * @returns {Promise<number>}
 */
function ask(text, choices) {
  if (dropQuestion) dropQuestion();
  return new Promise((resolve) => {
    const words = document.createElement('p');
    words.textContent = text;
    const buttons = document.createElement('div');
    buttons.className = 'notebook-choices';
    /** @param {number} n */
    const answer = (n) => {
      dropQuestion = null;
      question.hidden = true;
      question.replaceChildren();
      resolve(n);
    };
    choices.forEach((choice, n) => {
      const b = document.createElement('button');
      b.type = 'button';
      b.textContent = choice;
      b.addEventListener('click', () => answer(n));
      buttons.appendChild(b);
    });
    question.replaceChildren(words, buttons);
    question.hidden = false;
    dropQuestion = () => answer(-1);
    /** @type {HTMLElement} */ (buttons.firstChild).focus();
  });
}

/**
 * A button of an entry, named for assistive technology with the entry's name.
 * @param {string} words
 * @param {Entry} entry
 * @param {() => void} action
 */
function entryButton(words, entry, action) {
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = words;
  b.setAttribute('aria-label', words + ' ' + entry.name);
  b.addEventListener('click', action);
  return b;
}

/**
 * @param {Entry} entry
 * @param {string} onScreen  the keys of the setup on the screen as text
 */
function entryItem(entry, onScreen) {
  const item = document.createElement('li');
  item.className = 'entry';
  const name = document.createElement('h3');
  name.textContent = entry.name;
  const date = document.createElement('time');
  date.dateTime = entry.saved;
  date.textContent = dateShown(entry.saved);
  const values = document.createElement('dl');
  for (const field of entries.kValueNames) {
    const pair = document.createElement('div');
    const term = document.createElement('dt');
    term.textContent = kValueWords[field];
    const value = document.createElement('dd');
    value.textContent = entry.values[field];
    pair.append(term, value);
    values.appendChild(pair);
  }
  const actions = document.createElement('div');
  actions.className = 'entry-actions';
  actions.append(entryButton('Open', entry, () => reopen(entry)),
                 entryButton('Rename', entry, () => rename(entry, item)),
                 entryButton('Share', entry, () => share(entry)),
                 entryButton('Delete', entry, () => remove(entry)));
  item.append(name, date, values, actions);
  // The entry the screen shows (its keys are the setup's), so the racer sees it is saved.
  if (entry.keys === onScreen) {
    const shown = document.createElement('span');
    shown.className = 'entry-shown';
    shown.textContent = 'on the screen';
    date.after(' ', shown);
  }
  return item;
}

// Shows the notebook as kept now, and what can be saved.
function refresh() {
  const notebook = store.read();
  const onScreen = session.setupText();
  list.replaceChildren(...notebook.entries.map((entry) => entryItem(entry, onScreen)));
  empty.hidden = notebook.entries.length > 0 || notebook.problem !== null;
  const notKept = store.notKeptWhy();
  kept.hidden = notKept === null;
  kept.textContent = notKept || '';
  unreadable.hidden = notebook.problem === null && notebook.unread.length === 0;
  unreadable.replaceChildren();
  const count = notebook.unread.length;
  if (notebook.problem) {
    const words = document.createElement('p');
    words.textContent = 'The notebook kept in this browser cannot be read (' +
        notebook.problem + '). It is left as it is: nothing can be saved into it.';
    const discard = document.createElement('button');
    discard.type = 'button';
    discard.textContent = 'Start a new notebook';
    discard.addEventListener('click', discardUnreadable);
    unreadable.append(words, discard);
  } else if (count) {
    unreadable.textContent = count === 1
        ? '1 entry kept in this browser is not a setup this page can read; it is kept as it is.'
        : `${count} entries kept in this browser are not setups this page can read; they are ` +
          'kept as they are.';
  }
  const savable = canSave() && notebook.problem === null;
  saveButton.disabled = !savable;
  nameBox.disabled = !savable;
  saveHint.textContent = notebook.problem === null ? whyNotSaved() : '';
}

async function discardUnreadable() {
  const choice = await ask('Delete the notebook that cannot be read, for good?',
                           ['Delete it', 'Keep it']);
  if (choice !== 0) return;
  store.discard();
  say('A new notebook is started.');
  refresh();
}

/**
 * Saves the setup on the screen under the name in the box.
 * @param {Event} e
 */
async function save(e) {
  e.preventDefault();
  const name = nameBox.value.trim();
  if (!canSave()) {
    say(whyNotSaved());
    return;
  }
  if (!entries.isName(name)) {
    say(name === ''
        ? 'Give the setup a name (the track, the conditions).'
        : `A name is one line of at most ${entries.kMaxNameLength} letters, digits, spaces ` +
          'and signs.');
    nameBox.focus();
    return;
  }
  const values = /** @type {Headline} */ (headline.shown());
  const entry = entries.newEntry(name, session.setupText(), values, new Date());
  const there = entries.named(store.read().entries, name);
  let replace = false;
  if (there && there.keys === entry.keys) {
    say(`This setup is in the notebook already as ${quoted(name)}.`);
    finishSave();
    return;
  }
  if (there) {
    const choice = await ask(`A setup named ${quoted(name)} is in the notebook already. ` +
                             'Replace it with this one, or keep both?',
                             ['Replace it', 'Keep both', 'Cancel']);
    if (choice < 0 || choice === 2) return;
    replace = choice === 0;
  }
  const saved = store.update((list) => {
    if (replace) {
      const at = list.findIndex((kept) => kept.name === name);
      if (at >= 0) list.splice(at, 1);
    }
    if (list.length >= entries.kMaxEntries) return null;
    const stored = {...entry, name: entries.distinctName(list, name)};
    list.push(stored);
    return stored;
  });
  if ('refused' in saved) {
    say(saved.refused);
  } else if (saved.ok === null) {
    say(`The notebook holds ${entries.kMaxEntries} setups, as many as it can: delete one first.`);
  } else {
    say(`Saved as ${quoted(saved.ok.name)}.`);
    nameBox.value = '';
    finishSave();
  }
  refresh();
}

// After a save: the entry waiting for it opens.
function finishSave() {
  const next = openAfterSave;
  openAfterSave = null;
  if (next) load(next);
}

/**
 * Loads the page again with the entry's keys, which the new page replays.
 * @param {Entry} entry
 */
function load(entry) {
  if (!reopening.reopen(entry)) {
    say("The browser's storage for the tab is refused or full: the setup cannot be opened.");
  }
}

/**
 * Reopens the entry, once the setup on the screen is saved or the racer lets it go.
 * @param {Entry} entry
 */
async function reopen(entry) {
  const current = session.setupText();
  const inNotebook = store.read().entries.some((kept) => kept.keys === current);
  if (current !== '' && current !== entry.keys && !inNotebook) {
    const choice = await ask('The setup on the screen is not in the notebook, and goes when ' +
                             `${quoted(entry.name)} opens. Save it first?`,
                             ['Save it first', 'Open without saving', 'Cancel']);
    if (choice === 0) {
      if (!canSave()) {
        say('A setup can be saved at the main screen: close the notebook, go back to it, and ' +
            'save it there.');
        return;
      }
      openAfterSave = entry;
      say(`Name the setup on the screen and save it: ${quoted(entry.name)} opens then.`);
      nameBox.focus();
      return;
    }
    if (choice !== 1) return;
  }
  load(entry);
}

/**
 * Renames the entry, in its own line of the list.
 * @param {Entry} entry
 * @param {HTMLElement} item
 */
function rename(entry, item) {
  const form = document.createElement('form');
  form.className = 'entry-rename';
  const box = document.createElement('input');
  box.type = 'text';
  box.value = entry.name;
  box.maxLength = entries.kMaxNameLength * 2;  // characters of two code units count twice
  box.setAttribute('aria-label', 'New name for ' + entry.name);
  box.autocomplete = 'off';
  const done = document.createElement('button');
  done.type = 'submit';
  done.textContent = 'Rename';
  const cancel = document.createElement('button');
  cancel.type = 'button';
  cancel.textContent = 'Cancel';
  cancel.addEventListener('click', refresh);
  form.append(box, done, cancel);
  form.addEventListener('submit', (e) => {
    e.preventDefault();
    const name = box.value.trim();
    if (!entries.isName(name)) {
      say(`A name is one line of 1 to ${entries.kMaxNameLength} letters, digits, spaces and ` +
          'signs.');
      return;
    }
    const renamed = store.update((list) => {
      const other = entries.named(list, name);
      if (other && other.keys !== entry.keys) return 'taken';
      const at = list.findIndex((kept) => kept.name === entry.name && kept.keys === entry.keys);
      if (at < 0) return 'gone';
      list[at] = {...list[at], name};
      return 'renamed';
    });
    if ('refused' in renamed) {
      say(renamed.refused);
    } else if (renamed.ok === 'taken') {
      say(`Another setup is named ${quoted(name)}.`);
      return;
    } else if (renamed.ok === 'gone') {
      say(`${quoted(entry.name)} is no longer in the notebook.`);
    } else {
      say(`${quoted(entry.name)} is now ${quoted(name)}.`);
    }
    refresh();
  });
  item.replaceChildren(form);
  box.focus();
  box.select();
}

/** @param {Entry} entry */
async function remove(entry) {
  const choice = await ask(`Delete ${quoted(entry.name)} from the notebook?`,
                           ['Delete', 'Keep it']);
  if (choice !== 0) return;
  const removed = store.update((list) => {
    const at = list.findIndex((kept) => kept.name === entry.name && kept.keys === entry.keys);
    if (at >= 0) list.splice(at, 1);
    return at >= 0;
  });
  say('refused' in removed ? removed.refused : `${quoted(entry.name)} is deleted.`);
  refresh();
}

/**
 * Offers the link that opens the entry's setup, as Share gives it.
 * @param {Entry} entry
 */
async function share(entry) {
  const link = sharing.linkTo(entry.keys);
  if (navigator.share) {
    try {
      await navigator.share({title: entry.name, url: link});
      return;
    } catch (error) {
      if (error instanceof DOMException && error.name === 'AbortError') return;
    }
  }
  try {
    await navigator.clipboard.writeText(link);
    say(`The link to ${quoted(entry.name)} is copied.`);
  } catch (error) {
    say(`The link to ${quoted(entry.name)}: ${link}`);
  }
}

function exportJson() {
  const notebook = store.read();
  files.download(entries.writeNotebook(notebook.entries, [], true),
                 'sprocketmatic-notebook.json', 'application/json');
  say(`${counted(notebook.entries.length, 'setup')} exported.`);
}

function exportCsv() {
  const notebook = store.read();
  files.download(entries.headlineCsv(notebook.entries), 'sprocketmatic-notebook.csv',
                 'text/csv');
  say(`The headline values of ${counted(notebook.entries.length, 'setup')} exported.`);
}

/** @param {File} file */
async function importFile(file) {
  const read = await files.readNotebookFile(file);
  if (read.problem) {
    say(`${quoted(file.name)} was not imported: ${read.problem}. The notebook is as it was.`);
    return;
  }
  const merged = store.update((list) => entries.merge(list, read.entries));
  if ('refused' in merged) {
    say(merged.refused);
    return;
  }
  const {added, same, renamed, full} = merged.ok;
  const parts = [`${counted(added, 'setup')} imported`];
  if (same) parts.push(`${same} in the notebook already`);
  if (renamed.length) {
    parts.push('kept beside one of the same name as ' + renamed.map(quoted).join(', '));
  }
  if (full) parts.push(`${full} left out: the notebook holds as many as it can`);
  if (read.unread.length) {
    parts.push(`${counted(read.unread.length, 'entry', 'entries')} that are not setups left out`);
  }
  say(parts.join('; ') + '.');
  refresh();
}

function open() {
  say('');
  if (dropQuestion) dropQuestion();
  refresh();
  if (!dialog.open) dialog.showModal();
}

// After each frame once keys read back are replayed: the values of a reopened entry are held
// against those kept with it.
// The note that says which entry was opened stays until the screen changes.
export function frameShown() {
  const entry = reopening.takeReopened();
  if (!entry) {
    note.textContent = '';
    return;
  }
  const now = session.setupShown ? headline.shown() : null;
  const differ = now === null || entries.kValueNames.some((f) => now[f] !== entry.values[f]);
  if (!differ) {
    showOpened(`Opened ${quoted(entry.name)}.`);
    return;
  }
  const listed = (/** @type {Headline} */ values) => entries.kValueNames
      .map((f) => kValueWords[f].toLowerCase() + ' ' + values[f]).join(', ');
  failure.notice(`The values of ${quoted(entry.name)} differ from those kept with it.`,
                 `Kept: ${listed(entry.values)}. Now: ` +
                     (now ? listed(now) : 'its keys no longer end at the main screen') +
                     '. The program has changed since it was saved (a rule of a new version); ' +
                     'the screen is what this version gives for its keys.');
}

/**
 * The line under an upright phone's grid has no room left for the note: there it takes a line of
 * its own above that line, from the large print's room, so that the grid and its keys stay where
 * they are. Under the grid held sideways, it stays in that line, which wraps there: where the
 * note is cut in the room the buttons leave it, it goes below them, if the window has room.
 */
function placeNote() {
  note.classList.remove('apart');
  if (!line.classList.contains('under-grid')) {
    if (note.parentElement === line) line.before(note);
    return;
  }
  if (note.parentElement !== line) openButton.before(note);
  const cut = note.scrollWidth > note.clientWidth + 1 || note.scrollHeight > note.clientHeight + 1;
  if (!cut) return;
  note.classList.add('apart');
  if (line.getBoundingClientRect().bottom > document.documentElement.clientHeight) {
    note.classList.remove('apart');
  }
}
/** @param {string} text */
function showOpened(text) {
  note.textContent = text;
  placeNote();
}
// The note stays while the screen does, and the phone turned lays the line out the other way.
new MutationObserver(placeNote).observe(line, {attributes: true, attributeFilter: ['class']});

openButton.addEventListener('click', open);
closeButton.addEventListener('click', () => dialog.close());
saveForm.addEventListener('submit', save);
element('notebook-export', HTMLButtonElement).addEventListener('click', exportJson);
element('notebook-export-csv', HTMLButtonElement).addEventListener('click', exportCsv);
const importBox = element('notebook-import', HTMLInputElement);
element('notebook-import-button', HTMLButtonElement).addEventListener('click', () => importBox.click());
importBox.addEventListener('change', () => {
  const file = importBox.files && importBox.files[0];
  importBox.value = '';
  if (file) importFile(file);
});
// The close event comes a moment after the panel closes: by then it may be open again.
dialog.addEventListener('close', () => {
  if (dialog.open) return;
  openAfterSave = null;
  if (dropQuestion) dropQuestion();
});
store.onChangeElsewhere(() => {
  if (dialog.open) refresh();
});
openButton.hidden = false;
