// A text of keys kept in a browser's storage (the tab's session, the site's last setup) in pieces
// of kPieceKeys keys, so that keeping one more key rewrites the last piece alone: the cost of a
// key stays the same at the ten-thousandth as at the first. A head item names the writer and the
// number of pieces; the pieces carry the writer's name, so that a page that stops half-way
// through writing leaves the record it replaces whole, and another tab writing the same record
// takes it over whole instead of mixing its keys into it.

import * as keyText from './key_text.js';

const kPieceKeys = 128;
const kMostPieces = Math.ceil(keyText.kMaxKeys / kPieceKeys);
const kHead = /^([0-9a-z]{1,16}) ([0-9]{1,4})$/;

/** @typedef {'refused' | 'full' | 'not keys'} TroubleName */
/** @typedef {{text: string | null, trouble?: undefined} | {trouble: TroubleName}} ReadBack */

// Why a record could not be read or kept, for the racer's note.
/** @type {Readonly<{refused: 'refused', full: 'full', notKeys: 'not keys'}>} */
export const Trouble = Object.freeze({
  refused: 'refused',    // the browser refuses the page its storage (a privacy setting)
  full: 'full',          // the storage is full
  notKeys: 'not keys',   // the record holds something other than keys of the program
});

function writerName() {
  return Math.floor(Math.random() * 2 ** 48).toString(36);
}

export class KeptKeys {
  // kind: the storage; name: the record's item; formerName: an item that held the whole text in
  // one piece (the page before pieces), read when the record is absent.
  /**
   * @param {'sessionStorage' | 'localStorage'} kind
   * @param {string} name
   * @param {string | null} formerName
   */
  constructor(kind, name, formerName = null) {
    this.kind = kind;
    this.name = name;
    this.formerName = formerName;
    this.writer = writerName();
    /** @type {number | null} */
    this.piecesOwned = null;  // the pieces this page has written, when the head is still its own
    this.keysWritten = 0;     // the keys in them
  }

  // The browser's storage, or null where it is refused.
  /** @returns {Storage | null} */
  storage() {
    try {
      const store = window[this.kind];
      return store || null;
    } catch (error) {
      return null;
    }
  }

  /**
   * @param {string} writer
   * @param {number | ''} piece
   */
  pieceName(writer, piece) {
    return this.name + ':piece:' + writer + ':' + piece;
  }

  // {text} (null when there is no record), or {trouble} (a Trouble).
  /** @returns {ReadBack} */
  read() {
    const store = this.storage();
    if (!store) return {trouble: Trouble.refused};
    try {
      const head = store.getItem(this.name);
      if (head === null) return this.readFormer(store);
      const match = kHead.exec(head);
      if (!match || Number(match[2]) > kMostPieces) return {trouble: Trouble.notKeys};
      const [, writer, count] = match;
      const pieces = [];
      for (let piece = 0; piece < Number(count); piece++) {
        const text = store.getItem(this.pieceName(/** @type {string} */ (writer), piece));
        if (text === null) return {trouble: Trouble.notKeys};
        pieces.push(text);
      }
      return {text: pieces.join('')};
    } catch (error) {
      return {trouble: Trouble.refused};
    }
  }

  /**
   * @param {Storage} store
   * @returns {ReadBack}
   */
  readFormer(store) {
    if (this.formerName === null) return {text: null};
    return {text: store.getItem(this.formerName)};
  }

  // Keeps the first `count` of the keys' texts (keyText.token of each, in order); only the pieces
  // that changed since the last write are written. Gives null, or the Trouble that kept them from
  // being written (the record is then removed, rather than left showing another screen).
  /**
   * @param {string[]} tokens
   * @param {number} count
   * @returns {TroubleName | null}
   */
  write(tokens, count) {
    const store = this.storage();
    if (!store) return Trouble.refused;
    try {
      const head = store.getItem(this.name);
      // This page's own record, which the keys only ever lengthen: the pieces from the last one
      // written on. Another's, or a shorter text: all of them, under this page's name.
      const own = head !== null && head.startsWith(this.writer + ' ') &&
          this.piecesOwned !== null && count >= this.keysWritten;
      if (own && count === this.keysWritten) return null;
      const from = own ? Math.floor(this.keysWritten / kPieceKeys) : 0;
      const pieces = Math.ceil(count / kPieceKeys);
      for (let piece = from; piece < pieces; piece++) {
        const text = tokens.slice(piece * kPieceKeys, Math.min(count, (piece + 1) * kPieceKeys));
        store.setItem(this.pieceName(this.writer, piece), text.join(''));
      }
      if (!own || pieces !== this.piecesOwned) {
        store.setItem(this.name, this.writer + ' ' + pieces);
      }
      if (!own) this.removeOthers(store);
      this.piecesOwned = pieces;
      this.keysWritten = count;
      return null;
    } catch (error) {
      this.remove();
      return Trouble.full;
    }
  }

  // Every piece but this page's, and the former whole item: what a record written before left.
  // Only names of this record's pieces are touched, whatever else the site keeps.
  /** @param {Storage} store */
  removeOthers(store) {
    const mine = this.pieceName(this.writer, '');
    const names = [];
    for (let n = 0; n < store.length; n++) {
      const name = store.key(n);
      if (name !== null && name.startsWith(this.name + ':piece:') && !name.startsWith(mine) &&
          /^[0-9a-z]+:[0-9]+$/.test(name.slice(this.name.length + 7))) {
        names.push(name);
      }
    }
    for (const name of names) store.removeItem(name);
    if (this.formerName !== null) store.removeItem(this.formerName);
  }

  // No record at all: the next write starts it again.
  remove() {
    this.piecesOwned = null;
    this.keysWritten = 0;
    const store = this.storage();
    if (!store) return;
    try {
      store.removeItem(this.name);
      this.writer = writerName();
      this.removeOthers(store);
    } catch (error) {
      // Nothing more can be done: a record left is read back and checked as any other.
    }
  }
}
