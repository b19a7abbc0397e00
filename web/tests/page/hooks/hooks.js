// The page as the tests and the benchmarks load it, in the site's test build (build/web-test):
// the shipped page, and on its SprocketPage what they watch it by: whether the program is idle,
// the figures, the row of touch keys shown; and keys as text (PageKeyText).

import '../../../page/sprocket_page.js';
import * as end from '../../../page/end.js';
import * as keyText from '../../../page/key_text.js';
import * as session from '../../../page/session.js';
import * as figures from './figures.js';
import {encode} from './key_text_encode.js';

/** The page's SprocketPage, which the shipped page sets. */
const page = /** @type {import('../../../page/sprocket_page.js').ProgramInterface} */ (
  /** @type {any} */ (window).SprocketPage);
figures.watch(page);
Object.assign(page, {
  // The program waits for a key and none is queued, or it has ended.
  idle: () => session.waiting() || end.waiting(),
  stats: figures.stats,
});
// The name of the row of touch keys the program sent last ('' before the first).
let touchKeys = '';
const {touchRow} = page;
page.touchRow = (/** @type {string} */ json) => {
  touchKeys = /** @type {import('../../../page/touch_keys.js').TouchRow} */ (JSON.parse(json)).name;
  touchRow(json);
};
Object.defineProperty(page, 'touchKeys', {get: () => touchKeys});
Object.assign(window, {PageKeyText: {...keyText, encode}});
