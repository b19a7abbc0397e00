// The headline values of the setup on the main screen (top speed, gear ratio, rollout), as the
// grid shows them: the grid's own characters from a value's field to the end of its unit (" 48
// mph" is "48 mph"), at the places the program reports, each found by the name of the quantity it
// holds (never by where it stands on the screen), never a number formatted by the page.

import * as places from './places.js';

/** @typedef {import('./notebook_entries.js').Headline} Headline */

// The quantity of each headline value, as the program names its place.
/** @type {Record<keyof Headline, string>} */
const kQuantities = {topSpeed: 'top_speed', gearRatio: 'gear_ratio', rollout: 'rollout'};

/**
 * The headline values on the screen now, or null where the screen does not show the setup's
 * values.
 * @returns {Headline | null}
 */
export function shown() {
  const texts = places.gridTexts();
  const headline = /** @type {Headline} */ ({});
  for (const key of /** @type {Array<keyof Headline>} */ (Object.keys(kQuantities))) {
    const value = places.valueNamed(kQuantities[key]);
    const field = value && places.fieldOf(value);
    if (!value || !field) return null;
    headline[key] = places.textAt(texts, value).slice(places.offset(value, field)).trim();
  }
  return headline;
}
