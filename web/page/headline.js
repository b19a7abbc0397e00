// The headline values of the setup on the main screen (top speed, gear ratio, rollout), as the
// grid shows them: the grid's own characters from a value's field to the end of its unit (" 48
// mph" is "48 mph"), at the places the program reports, never a number formatted by the page.

import * as places from './places.js';

/** @typedef {import('./notebook_entries.js').Headline} Headline */

// The status panel's values in the order it shows them: top speed, peak engine speed, tire
// circumference, driver teeth, driven teeth, gear ratio, rollout.
const kStatusValues = 7;
const kTopSpeed = 0;
const kGearRatio = 5;
const kRollout = 6;

/**
 * The headline values on the screen now, or null where the screen does not show the setup's
 * values.
 * @returns {Headline | null}
 */
export function shown() {
  const values = places.ofKind('value');
  if (values.length !== kStatusValues) return null;
  const texts = places.gridTexts();
  const fromField = values.map((value) => {
    const field = places.fieldOf(value);
    if (!field) return null;
    return places.textAt(texts, value).slice(places.offset(value, field)).trim();
  });
  const [topSpeed, gearRatio, rollout] = [kTopSpeed, kGearRatio, kRollout].map((n) => fromField[n]);
  if (topSpeed == null || gearRatio == null || rollout == null) return null;
  return {topSpeed, gearRatio, rollout};
}
