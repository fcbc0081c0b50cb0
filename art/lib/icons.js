// Icons come straight from their packages, named "game:lotus", "noto:trophy" or "ph:gear-six-fill".
import { createRequire } from 'node:module';
import { GOLD_STOPS } from './palette.js';
import { at, group, vertical } from './svg.js';

const require = createRequire(import.meta.url);
const PACKAGES = { game: 'game-icons', noto: 'noto', ph: 'ph' };

function lookUp(name) {
  const [prefix, key] = name.split(':');
  const set = require(`@iconify-json/${PACKAGES[prefix]}/icons.json`);
  const found = set.icons[key] ?? set.icons[set.aliases?.[key]?.parent];
  if (!found) throw new Error(`There is no icon ${name}`);
  return { body: found.body, side: found.width ?? set.width };
}

// Centred on (x, y). Colour icons keep their own colours.
export function icon(name, x, y, size, fill = '#fff') {
  const { body, side } = lookUp(name);
  return at(x - size / 2, y - size / 2, { scale: size / side }, body.replaceAll('currentColor', fill));
}

// Filled from top to bottom with the stops.
export const shaded = (name, x, y, size, stops) =>
  icon(name, x, y, size, vertical(stops, { gradientUnits: 'userSpaceOnUse', y2: lookUp(name).side }));

// An emblem: gold over an offset brown copy.
export function gilded(name, x, y, size) {
  const depth = Math.max(1, size / 55);
  return [
    group({ opacity: 0.3 }, icon(name, x, y + depth * 2.4, size, '#000')),
    icon(name, x, y + depth, size, '#6B3F0C'),
    icon(name, x, y - depth * 0.35, size, '#FFFBE8'),
    shaded(name, x, y, size, GOLD_STOPS),
  ];
}

// A creature: a gradient over a thickly stroked dark copy.
export function creature(name, x, y, size, { top, bottom, outline, weight = 24 }) {
  const backing = (drop) =>
    group(
      { stroke: outline, strokeWidth: weight, strokeLinejoin: 'round' },
      icon(name, x, y + drop, size, outline),
    );
  return [
    backing(size / 40),
    backing(0),
    shaded(name, x, y, size, [
      [0, top],
      [1, bottom],
    ]),
  ];
}
