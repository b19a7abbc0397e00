// Share: a link whose fragment holds the keys of the setup, handed to the system's share sheet
// where the browser offers one (a phone), else copied to the clipboard; opened, the page replays
// them as after a reload, so that both see the same screen. Offered at the menu and after the end.

import {element} from './dom.js';
import * as keyText from './key_text.js';
import * as session from './session.js';

const kPrefix = '#keys=';
const share = element('share', HTMLButtonElement);
const note = element('share-note', HTMLElement);

/**
 * The link that opens the page on these keys (their text).
 * @param {string} keys
 */
export function linkTo(keys) {
  return location.href.split('#')[0] + kPrefix + encodeURIComponent(keys);
}

// Where neither the share sheet nor the clipboard takes it, the link is put where the racer can
// press and hold (or right-click) it to copy it.
/** @param {string} text */
function offerToCopy(text) {
  const copy = document.createElement('a');
  copy.href = text;
  copy.textContent = 'this link';
  note.replaceChildren('Press and hold (or right-click) ', copy, ' to copy it.');
}

/** @param {string} text */
function copy(text) {
  const copied = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(text)
      : Promise.reject(new Error('no clipboard'));
  copied.then(() => (note.textContent = 'Link copied.'), () => offerToCopy(text));
}

// After each frame: offered where the setup is on the screen (the menu) and after the end, when
// there is a setup to share.
export function update() {
  const offered = (session.setupShown || !session.running) && session.setupKeys() > 0;
  if (offered !== !share.hidden) {
    share.hidden = !offered;
    note.textContent = '';
  }
}

share.addEventListener('click', () => {
  if (session.setupKeys() > keyText.kMaxKeys) {
    note.textContent = 'This setup took more than ' + keyText.kMaxKeys.toLocaleString('en') +
        ' keys, more than a link holds.';
    return;
  }
  const text = linkTo(session.setupText());
  note.textContent = '';
  if (typeof navigator.share !== 'function') {
    copy(text);
    return;
  }
  navigator.share({title: document.title, url: text}).catch((error) => {
    // Closed by the racer: nothing to say. Refused by the browser: the clipboard instead.
    if (!error || error.name !== 'AbortError') copy(text);
  });
});

// The keys of a link this page was opened with, null for none, or false for a link that holds
// anything but keys. The fragment is removed, so that a reload keeps the session.
export function keysOfLink() {
  if (!location.hash.startsWith(kPrefix)) return null;
  let text;
  try {
    text = decodeURIComponent(location.hash.slice(kPrefix.length));
  } catch (error) {
    text = null;
  }
  history.replaceState(null, '', location.href.split('#')[0]);
  return keyText.readKeys(text) || false;
}

// A link opened in a tab that already shows the page changes the fragment alone, and no page
// loads: the page is loaded again, to replay the link's keys as on any visit.
window.addEventListener('hashchange', () => {
  if (location.hash.startsWith(kPrefix)) location.reload();
});
