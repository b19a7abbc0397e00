// Keys back to text, for the tests alone: the page writes each key's text as it arrives (token)
// and reads text back (decode), so only a test that reads text back to the same text needs this.

import {token} from '../../../page/key_text.js';

/** @typedef {import('../../../page/key_text.js').Batch} Batch */

/** @param {Batch[]} batches */
export function encode(batches) {
  return batches.map((batch) => batch.map((event, n) => token(event, n > 0)).join('')).join('');
}
