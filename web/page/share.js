// Share: a link whose fragment holds the keys of the setup, copied for the racer to send; opened,
// the page replays them as after a reload, so that both see the same screen. Offered at the menu
// and after the end.

import {element} from './dom.js';
import * as keyText from './key_text.js';
import * as session from './session.js';

const kPrefix = '#keys=';
const links = element('links', HTMLElement);
const share = element('share', HTMLAnchorElement);
const note = element('share-note', HTMLElement);

function link() {
  const base = location.href.split('#')[0];
  return base + kPrefix + encodeURIComponent(keyText.encode(session.setupKeys()));
}

// After each frame: offered where the setup is on the screen (the menu) and after the end, when
// there is a setup to share.
export function update() {
  const offered = (session.setupShown || !session.running) &&
      session.setupKeys().length > 0;
  if (offered !== links.classList.contains('offered')) {
    links.classList.toggle('offered', offered);
    note.textContent = '';
  }
  if (offered) share.href = link();
}

share.addEventListener('click', (e) => {
  e.preventDefault();
  const text = link();
  share.href = text;
  const copied = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(text)
      : Promise.reject(new Error('no clipboard'));
  copied.then(() => (note.textContent = 'Link copied.'),
              () => (note.textContent = 'Press and hold (or right-click) the link to copy it.'));
});

// The keys of a link this page was opened with: batches, null for none, or false for a link
// that holds anything but keys. The fragment is removed, so that a reload keeps the session.
export function keysOfLink() {
  if (!location.hash.startsWith(kPrefix)) return null;
  let text;
  try {
    text = decodeURIComponent(location.hash.slice(kPrefix.length));
  } catch (error) {
    text = null;
  }
  history.replaceState(null, '', location.href.split('#')[0]);
  return keyText.decode(text) || false;
}

// A link opened in a tab that already shows the page changes the fragment alone, and no page
// loads: the page is loaded again, to replay the link's keys as on any visit.
window.addEventListener('hashchange', () => {
  if (location.hash.startsWith(kPrefix)) location.reload();
});

