// Chips, 72 across around the origin.
import { GILT, IVORY, JEWELS } from './palette.js';
import { at, blur, circle, fade, path, range, stroke, text, tint } from './svg.js';

export const CHIP_COLOURS = {
  1: JEWELS.peacock,
  5: JEWELS.rose,
  10: JEWELS.sapphire,
  50: JEWELS.emerald,
  100: JEWELS.ruby,
  500: JEWELS.amethyst,
  1000: JEWELS.amber,
  5000: JEWELS.onyx,
};

export function chip(value, { lettered = true } = {}) {
  const { light, deep, dark } = CHIP_COLOURS[value];
  const size = value >= 1000 ? 19 : value >= 100 ? 22 : 24;
  return [
    circle(0, 5, 35, { opacity: 0.5, filter: blur(1.5) }),
    circle(0, 4, 36, fade(deep, dark)),
    circle(0, 0, 36, fade(light, deep)),
    range(8).map((i) =>
      at(0, 0, { rotate: i * 45 }, path('M-6.3-35.4A36 36 0 0 1 6.3-35.4L5-27.5H-5z', IVORY)),
    ),
    circle(0, 0, 35.3, stroke('#fff', 1.2, 0.35)),
    circle(0, 0, 24.5, { fill: deep, stroke: GILT, strokeWidth: 2 }),
    path('M-23-3A23.2 23.2 0 0 1 23-3Q0-11-23-3z', tint('#fff', 0.12)),
    lettered && text(value, 0, size * 0.35, size, '#fff'),
  ];
}

// Seen from the side. The figure is set apart from the squashed chip, where it would slip off centre.
export const stack = (value, count, x, y, scale) =>
  range(count).map((i) =>
    at(
      x + (i % 2),
      y - i * 7 * scale,
      { scale },
      at(0, 0, { scale: '1 0.6' }, chip(value, { lettered: false })),
      i === count - 1 && text(value, 0, 6, 17, '#fff'),
    ),
  );
