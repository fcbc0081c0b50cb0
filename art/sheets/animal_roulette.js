import { glow, lattice, rays, title } from '../lib/decor.js';
import { icon } from '../lib/icons.js';
import { GOLD, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import { blur, centred, circle, fade, picture, radial, range, rect, stroke, tint } from '../lib/svg.js';
import { betArea, liveTable } from '../lib/table.js';

const JUNGLE_FELT = { light: '#2C7A35', deep: '#15502A', dark: '#062414' };

// In the order of their codes.
const ANIMALS = [
  ['Tiger', 'tiger-face', 'ruby'],
  ['Snake', 'snake', 'amethyst'],
  ['Shark', 'shark', 'sapphire'],
  ['Wolf', 'wolf', 'rose'],
  ['Cheetah', 'leopard', 'emerald'],
  ['Bear', 'bear', 'peacock'],
  ['Whale', 'whale', 'amber'],
  ['Lion', 'lion', 'sapphire'],
].map(([name, face, jewel]) => ({ name, face: `noto:${face}`, jewel: JEWELS[jewel] }));

// `turns` clockwise from the top of the ring.
const onRing = (turns, radius) => [
  640 + radius * Math.sin(turns * 2 * Math.PI),
  346 - radius * Math.cos(turns * 2 * Math.PI),
];

function medallion({ face, jewel }, i) {
  const [x, y] = onRing((i + 0.5) / 8, 160);
  return [
    circle(x, y, 46, {
      fill: radial(
        [
          [0, jewel.light],
          [1, jewel.dark],
        ],
        0.5,
        0.4,
        0.7,
      ),
      stroke: METAL,
      strokeWidth: 3,
    }),
    icon(face, x, y, 66),
  ];
}

const ring = [
  circle(640, 354, 218, { opacity: 0.7, filter: blur(7) }),
  circle(640, 346, 216, { fill: fade('#33206B', NIGHT), stroke: METAL, strokeWidth: 5 }),
  circle(640, 346, 212, lattice(22, GOLD, 0.14)),
  range(8).map((i) =>
    [126, 160, 194].map((radius) => [
      glow(...onRing(i / 8, radius), 10, 10, '#FFD75E', 0.8),
      circle(...onRing(i / 8, radius), 3.5, '#FFF6D2'),
    ]),
  ),
  circle(640, 346, 104, { fill: fade(JUNGLE_FELT.deep, JUNGLE_FELT.dark), stroke: METAL, strokeWidth: 3 }),
  rays(640, 346, 102, GOLD, 0.4),
  ANIMALS.map(medallion),
];

function area({ name, face, jewel }, i) {
  const [x, y] = [i < 4 ? 866 : 166, 146 + (i < 4 ? i : 7 - i) * 102];
  return [
    betArea(
      x,
      y,
      248,
      94,
      jewel,
      { band: 0 },
      glow(x + 46, y + 47, 60, 60, jewel.light, 0.9),
      rect(x + 90, y, 158, 94, 0, tint(jewel.dark, 0.6)),
      icon(face, x + 47, y + 47, 72),
    ),
    title(name, x + 98, y + 26, 22, 'start'),
  ];
}

export default {
  table: picture(1280, 660, liveTable(JUNGLE_FELT), ring, ANIMALS.map(area)),
  lamp: centred(
    200,
    200,
    glow(0, 0, 100, 100, '#FFD75E', 1),
    rays(0, 0, 96, '#FFF6D2', 0.9),
    circle(0, 0, 55, fade('#FFF6D2', '#F3C65E')),
    circle(0, 0, 55, stroke('#fff', 4)),
  ),
  ...Object.fromEntries(
    ANIMALS.map(({ face }, i) => [`animal-${i + 1}`, centred(84, 84, icon(face, 0, 0, 82))]),
  ),
};
