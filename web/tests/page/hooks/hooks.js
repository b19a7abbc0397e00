// The page as the tests and the benchmarks load it, in the site's test build (build/web-test):
// the shipped page, and on its SprocketPage what they watch it by: whether the program is idle,
// the figures, the row of touch keys shown; and keys as text (PageKeyText).

import {programInterface as page} from '../../../page/sprocket_page.js';
import * as end from '../../../page/end.js';
import * as keyText from '../../../page/key_text.js';
import * as session from '../../../page/session.js';
import * as touchKeys from '../../../page/touch_keys.js';
import * as figures from './figures.js';
import {encode} from './key_text_encode.js';

figures.watch(page);
Object.assign(page, {
  // The program waits for a key and none is queued, or it has ended.
  idle: () => session.waiting() || end.waiting(),
  stats: figures.stats,
});
Object.defineProperty(page, 'touchKeys', {get: () => touchKeys.rowShown});
Object.assign(window, {PageKeyText: {...keyText, encode}});
