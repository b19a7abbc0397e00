// "Start afresh": the program from its unit question, whatever the tab or the site keeps. The
// page is loaded again with #afresh in the address, which a load takes as a link with no keys.

import {element} from './dom.js';

const kFragment = '#afresh';

// Whether this load was asked to start afresh; the fragment is removed, so that a reload comes
// back to the session that follows.
export function asked() {
  if (location.hash !== kFragment) return false;
  history.replaceState(null, '', location.href.split('#')[0]);
  return true;
}

function startAfresh() {
  history.replaceState(null, '', location.href.split('#')[0] + kFragment);
  location.reload();
}

element('afresh', HTMLButtonElement).addEventListener('click', startAfresh);
// Typed into the address of a tab that shows the page, the fragment alone loads nothing.
window.addEventListener('hashchange', () => {
  if (location.hash === kFragment) location.reload();
});
