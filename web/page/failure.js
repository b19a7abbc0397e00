// What the racer reads when the page cannot work: a missing browser feature, a program that could
// not be loaded, an exception. Shown in the page, in words, with what to do; never a black page.

import {element} from './dom.js';

const box = element('failure', HTMLElement);
const kOtherBrowser = 'Open the page in a current browser (Chrome, Edge, Firefox or Safari).';
const kReload = 'Reload the page; if it happens again, try another browser.';
let shown = false;
let programDrawn = false;  // the program's screen is on the grid
/** @type {() => void} */
let noticeClosed = () => {};

/**
 * @param {string} what
 * @param {string} advice  what to do
 */
function write(what, advice) {
  const heading = document.createElement('strong');
  heading.textContent = what;
  const next = document.createElement('span');
  next.textContent = ' ' + advice;
  box.textContent = '';
  box.classList.remove('closable');  // a failure cannot be closed
  box.appendChild(heading);
  box.appendChild(next);
  box.hidden = false;
}

// Before the program's first frame there is nothing but an empty grid to show.
function hideEmptyGrid() {
  if (programDrawn) return;
  element('stage', HTMLElement).hidden = true;
  element('links', HTMLElement).hidden = true;
}

/**
 * @param {string} what
 * @param {string} advice  what to do
 */
function show(what, advice) {
  if (shown) return;  // the first failure is the one that explains the rest
  shown = true;
  write(what, advice);
  hideEmptyGrid();
}

// Not a failure of the page: something the racer should know, which a failure replaces. Read,
// it is closed, so that the grid has its room again (on a phone held sideways the note leaves the
// grid a fraction of the window).
/**
 * @param {string} what
 * @param {string} advice  what to do
 */
export function notice(what, advice) {
  if (shown) return;
  write(what, advice);
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'notice-close';
  close.textContent = 'OK';
  close.setAttribute('aria-label', 'Close this note');
  close.addEventListener('click', () => {
    box.hidden = true;
    box.replaceChildren();
    noticeClosed();
  });
  box.appendChild(close);
  box.classList.add('closable');
}

// What follows a notice closed (the page is laid out again without it).
/** @param {() => void} then */
export function whenNoticeCloses(then) {
  noticeClosed = then;
}

// What the page needs of the browser, tested rather than assumed; the name of the first one
// missing, or null.
function missingFeature() {
  /** @type {[string, () => boolean][]} */
  const needs = [
    ['WebAssembly', () => typeof WebAssembly === 'object' &&
        typeof WebAssembly.instantiate === 'function'],
    ['Promise', () => typeof Promise === 'function'],
    ['Element.replaceChildren', () => typeof Element.prototype.replaceChildren === 'function'],
    ['MediaQueryList.addEventListener', () => typeof window.matchMedia === 'function' &&
        typeof window.matchMedia('(pointer: coarse)').addEventListener === 'function'],
    ['requestAnimationFrame', () => typeof window.requestAnimationFrame === 'function'],
    ['TextDecoder', () => typeof TextDecoder === 'function'],
  ];
  for (const [name, present] of needs) {
    if (!present()) return name;
  }
  return null;
}

window.addEventListener('error', (e) => {
  const message = e.error && e.error.message ? e.error.message : e.message;
  show('The page stopped working: ' + (message || 'an error in its script') + '.', kReload);
});
window.addEventListener('unhandledrejection', (e) => {
  const reason = e.reason && e.reason.message ? e.reason.message : String(e.reason);
  show('The program failed: ' + reason + '.', kReload);
});

const missing = missingFeature();
if (missing) {
  show(missing === 'WebAssembly'
      ? 'This browser cannot run the program: it has no WebAssembly.'
      : 'This browser lacks a feature the page needs (' + missing + ').', kOtherBrowser);
  // Nothing after this can work: the rest of the script stops here.
  throw new Error('the browser lacks ' + missing);
}

// The program's script did not arrive.
export function programNotLoaded() {
  show('The program could not be loaded.',
       location.protocol === 'file:'
           ? 'Opened as a file, this browser refuses to load it: serve the folder with a web ' +
             'server (for example "python3 -m http.server" in it) and open the page from there.'
           : 'Check the connection and reload the page.');
}

// The program has drawn a frame: a failure from now on leaves its screen in view.
export function programDrew() {
  programDrawn = true;
}
