// The notebook's entries as data: what one entry holds, how a notebook is written as text (the
// same JSON in the browser's storage and in an exported file) and read back, and how two are
// merged. What is read back is checked field by field: keys are keys of the program, names and
// values are short lines of printable text, and anything else is refused, never used.

import * as keyText from './key_text.js';

const kFormat = 'sprocketmatic-notebook';
const kVersion = 1;
export const kMaxNameLength = 80;    // characters of a name
const kMaxValueLength = 80;  // characters of a headline value, as the grid shows it
export const kMaxEntries = 1000;
// Characters of a notebook's text, whatever its entries: 1000 entries of about 100 keys each, or
// a few at the limit of keys, fit; the browser's storage refuses much more than this anyway.
export const kMaxTextLength = 16 * 1024 * 1024;
/**
 * @typedef {{topSpeed: string, gearRatio: string, rollout: string}} Headline
 * @typedef {{name: string, saved: string, keys: string, values: Headline}} Entry
 */

// The headline values kept with an entry, in the order they are shown.
/** @type {Array<keyof Headline>} */
export const kValueNames = ['topSpeed', 'gearRatio', 'rollout'];

// Control, format (invisible, bidirectional), line and paragraph separator characters and lone
// surrogates.
const kUnprintable = /[\p{Cc}\p{Cf}\p{Zl}\p{Zp}\p{Cs}]/u;
const kSavedForm = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;

/**
 * A line of printable text of at most `most` characters.
 * @param {unknown} text
 * @param {number} most
 * @returns {text is string}
 */
function isLine(text, most) {
  return typeof text === 'string' && [...text].length <= most && !kUnprintable.test(text);
}

/**
 * Whether a name can be an entry's: printable, not blank, without blanks around it, not too long.
 * @param {unknown} name
 * @returns {name is string}
 */
export function isName(name) {
  return isLine(name, kMaxNameLength) && name !== '' && name === name.trim();
}

/** @param {unknown} text */
function isKeys(text) {
  if (typeof text !== 'string') return false;
  const batches = keyText.decode(text);
  return batches !== null && batches.length > 0;
}

/** @param {unknown} saved */
function isSaved(saved) {
  return typeof saved === 'string' && kSavedForm.test(saved) && !Number.isNaN(Date.parse(saved));
}

/**
 * @param {unknown} value
 * @returns {value is Record<string, unknown>}
 */
function isRecord(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Whether the record has exactly these fields.
 * @param {Record<string, unknown>} record
 * @param {string[]} fields
 */
function hasFields(record, fields) {
  const own = Object.keys(record);
  return own.length === fields.length && fields.every((field) => own.includes(field));
}

/**
 * The entry the value read back holds, or null when it is anything else.
 * @param {unknown} value
 * @returns {Entry | null}
 */
export function checkedEntry(value) {
  if (!isRecord(value) || !hasFields(value, ['name', 'saved', 'keys', 'values'])) return null;
  const {name, saved, keys, values} = value;
  if (!isName(name) || !isSaved(saved) || !isKeys(keys)) return null;
  if (!isRecord(values) || !hasFields(values, kValueNames)) return null;
  if (!kValueNames.every((field) => isLine(values[field], kMaxValueLength))) return null;
  const headline = /** @type {Headline} */ ({});
  for (const field of kValueNames) headline[field] = /** @type {string} */ (values[field]);
  return {name: /** @type {string} */ (name), saved: /** @type {string} */ (saved),
          keys: /** @type {string} */ (keys), values: headline};
}

/**
 * A new entry: the keys of the setup as text, its headline values as the grid shows them.
 * @param {string} name
 * @param {string} keys
 * @param {Headline} values
 * @param {Date} when
 * @returns {Entry}
 */
export function newEntry(name, keys, values, when) {
  return {name, saved: when.toISOString(), keys, values: {...values}};
}

/**
 * @typedef {{entries: Entry[], unread: unknown[], problem: string | null}} ReadNotebook
 * entries: those that could be read; unread: those that could not, as they were (kept, never
 * used); problem: why the text as a whole is not a notebook, or null.
 */

/**
 * The notebook a text holds (from the browser's storage or a file).
 * @param {string} text
 * @returns {ReadNotebook}
 */
export function readNotebook(text) {
  /** @param {string} problem */
  const refused = (problem) => ({entries: [], unread: [], problem});
  if (text.length > kMaxTextLength) return refused('it is larger than a notebook can be');
  let data;
  try {
    data = JSON.parse(text);
  } catch (error) {
    return refused('it is not a notebook file');
  }
  if (!isRecord(data) || data.format !== kFormat || !Array.isArray(data.entries)) {
    return refused('it is not a notebook file');
  }
  if (data.version !== kVersion) {
    return refused('it was written by another version of the page');
  }
  if (data.entries.length > kMaxEntries) {
    return refused(`it holds more than ${kMaxEntries} setups`);
  }
  /** @type {ReadNotebook} */
  const notebook = {entries: [], unread: [], problem: null};
  for (const value of data.entries) {
    const entry = checkedEntry(value);
    if (entry) {
      notebook.entries.push(entry);
    } else {
      notebook.unread.push(value);
    }
  }
  return notebook;
}

/**
 * The notebook as text: entries that could not be read are written back as they were.
 * @param {Entry[]} entries
 * @param {unknown[]} unread
 * @param {boolean} readable  indented, for a file a person may open
 */
export function writeNotebook(entries, unread = [], readable = false) {
  const data = {format: kFormat, version: kVersion, entries: [...entries, ...unread]};
  return JSON.stringify(data, null, readable ? 2 : undefined);
}

/**
 * The entry of that name, or undefined.
 * @param {Entry[]} entries
 * @param {string} name
 */
export function named(entries, name) {
  return entries.find((entry) => entry.name === name);
}

/**
 * The n-th name made from `base` for an entry kept beside another of that name: "base (n)", the
 * base shortened where the whole would be too long.
 * @param {string} base
 * @param {number} n
 */
function numberedName(base, n) {
  const suffix = ` (${n})`;
  return [...base].slice(0, kMaxNameLength - suffix.length).join('').trimEnd() + suffix;
}

/**
 * A name like `name` that no entry has: the name itself, else "name (2)", "name (3)", ...
 * @param {Entry[]} entries
 * @param {string} name
 */
export function distinctName(entries, name) {
  if (!named(entries, name)) return name;
  for (let n = 2; ; n++) {
    if (!named(entries, numberedName(name, n))) return numberedName(name, n);
  }
}

/**
 * Whether `name` is `base` or a name distinctName made from it.
 * @param {string} name
 * @param {string} base
 */
function madeFrom(name, base) {
  if (name === base) return true;
  const match = /^.* \((\d+)\)$/u.exec(name);
  return match !== null && numberedName(base, Number(match[1])) === name;
}

/**
 * @typedef {{added: number, same: number, renamed: string[], full: number}} MergeResult
 * added: entries new to the notebook (renamed ones among them); same: entries it holds already;
 * renamed: the names given to entries kept beside another of their name; full: entries left out
 * because the notebook holds as many as it can.
 */

/**
 * Merges `incoming` into `entries` (changed in place): an entry of the same name and keys as one
 * there (or as one kept beside it under a name made from it) is that entry; one of the same name
 * and other keys is kept beside it under a distinct name. Nothing there is changed or removed.
 * @param {Entry[]} entries
 * @param {Entry[]} incoming
 * @returns {MergeResult}
 */
export function merge(entries, incoming) {
  /** @type {MergeResult} */
  const result = {added: 0, same: 0, renamed: [], full: 0};
  for (const entry of incoming) {
    if (entries.some((kept) => kept.keys === entry.keys && madeFrom(kept.name, entry.name))) {
      result.same++;
      continue;
    }
    if (entries.length >= kMaxEntries) {
      result.full++;
      continue;
    }
    const name = distinctName(entries, entry.name);
    if (name !== entry.name) result.renamed.push(name);
    entries.push({...entry, name, values: {...entry.values}});
    result.added++;
  }
  return result;
}

// A number and nothing else, as the grid writes one: a sign, digits, a decimal point.
const kPlainNumber = /^[+-]?(?:\d+\.?\d*|\.\d+)$/;

/**
 * One field of CSV: quoted where it holds a comma, a quote or a line break. A spreadsheet takes a
 * field that starts with = + - @, a tab or a CR for a formula: such a field (a name from someone
 * else's file) starts with an apostrophe, which makes it text. A plain number ("-8.00", a
 * negative gear ratio) is left as it is, so that it stays a number.
 * @param {string} text
 */
function csvField(text) {
  const field = /^[=+\-@\t\r]/.test(text) && !kPlainNumber.test(text) ? "'" + text : text;
  return /[",\r\n]/.test(field) ? '"' + field.replace(/"/g, '""') + '"' : field;
}

/**
 * The headline values of the entries as CSV for a spreadsheet: a header line, then one line an
 * entry (name, date saved, top speed, gear ratio, rollout), lines ended by CR LF.
 * @param {Entry[]} entries
 */
export function headlineCsv(entries) {
  const lines = [['name', 'saved', 'top speed', 'gear ratio', 'rollout']];
  for (const entry of entries) {
    lines.push([entry.name, entry.saved, ...kValueNames.map((field) => entry.values[field])]);
  }
  return lines.map((fields) => fields.map(csvField).join(',') + '\r\n').join('');
}
