import { stack } from '../lib/chips.js';
import { glow, lattice, rays } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { GOLD, JEWELS, METAL } from '../lib/palette.js';
import { clipped, fade, picture, rect, stroke, tint } from '../lib/svg.js';

const { sapphire, emerald, ruby, amethyst, amber, peacock } = JEWELS;

function plaque(width, height, { deep, dark }, ...art) {
  const outline = (style) => rect(1, 1, width - 2, height - 2, 16, style);
  return picture(
    width,
    height,
    outline(fade(deep, dark)),
    outline(lattice(18, GOLD, 0.1)),
    clipped(outline('#000'), art),
    outline(stroke(METAL, 2)),
  );
}

// From the smallest plan up: its jewel, and its stacks as [chip, count, offset from the middle].
const PLANS = [
  [sapphire, [[10, 3, 0]]],
  [
    emerald,
    [
      [50, 4, -26],
      [10, 2, 26],
    ],
  ],
  [
    ruby,
    [
      [100, 6, -26],
      [50, 4, 26],
    ],
  ],
  [
    amethyst,
    [
      [100, 3, -52],
      [500, 7, 0],
      [50, 4, 52],
    ],
  ],
  [
    amber,
    [
      [500, 6, -52],
      [1000, 9, 0],
      [100, 4, 52],
    ],
  ],
  [
    peacock,
    [
      [1000, 9, -52],
      [5000, 11, 0],
      [500, 6, 52],
    ],
  ],
];

const plan = ([jewel, stacks]) =>
  plaque(
    216,
    154,
    jewel,
    glow(108, 60, 104, 70, jewel.light, 0.9),
    rays(108, 64, 100, '#fff', 0.3),
    rect(0, 104, 216, 50, 0, tint(jewel.dark, 0.85)),
    stacks.map(([value, count, offset]) => stack(value, count, 108 + offset, 78, 0.7)),
  );

export default {
  ...Object.fromEntries(PLANS.map((each, i) => [`plan-${i}`, plan(each)])),
  redeem: plaque(
    216,
    92,
    emerald,
    glow(44, 46, 56, 46, emerald.light, 0.8),
    gilded('ph:hand-coins-fill', 44, 46, 52),
  ),
};
