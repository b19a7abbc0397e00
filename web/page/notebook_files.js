// The notebook's files: a text handed to the browser as a download, and a file the racer picked
// read back as a notebook, refused unread when it is larger than a notebook can be.

import * as entries from './notebook_entries.js';

// Bytes of a file read as a notebook: its text, at most kMaxTextLength characters, in UTF-8.
const kMaxFileBytes = entries.kMaxTextLength;
const kUrlLifetime = 60000;  // ms a download's address is kept for the browser to fetch it

/**
 * Offers the text as a file of that name to download.
 * @param {string} text
 * @param {string} name
 * @param {string} type
 */
export function download(text, name, type) {
  const url = URL.createObjectURL(new Blob([text], {type: type + ';charset=utf-8'}));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), kUrlLifetime);
}

/**
 * The notebook a file holds.
 * @param {File} file
 * @returns {Promise<import('./notebook_entries.js').ReadNotebook>}
 */
export async function readNotebookFile(file) {
  if (file.size > kMaxFileBytes) {
    return {entries: [], unread: [], problem: 'it is larger than a notebook can be'};
  }
  let text;
  try {
    text = await file.text();
  } catch (error) {
    return {entries: [], unread: [], problem: 'the file could not be read'};
  }
  return entries.readNotebook(text);
}
