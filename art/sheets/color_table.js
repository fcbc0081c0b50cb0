import { glow, title } from '../lib/decor.js';
import { GILT, GOLD, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  clipped,
  fade,
  path,
  picture,
  range,
  rect,
  stroke,
  text,
} from '../lib/svg.js';
import { betArea, wideTable } from '../lib/table.js';

const { ruby, emerald, amethyst } = JEWELS;
const INDIGO_FELT = { light: '#343A86', deep: '#1D1F55', dark: '#0C0C2A' };
const NUMBERS = range(10);

// Even numbers are red and odd ones green; 0 and 5 are half violet.
const jewelOf = (number) => (number % 2 === 0 ? ruby : emerald);
const isViolet = (number) => number % 5 === 0;
const paint = ({ light, deep }) => fade(light, deep);
const figure = (number, x, y, size) => [
  text(number, x, y + size * 0.4, size, { fill: NIGHT, opacity: 0.5 }),
  text(number, x, y + size * 0.35, size, '#fff'),
];

// Pointing up, between two angles in degrees.
function wedge(from, to, style) {
  const edge = (degrees) =>
    `${200 * Math.sin((degrees * Math.PI) / 180)} ${-200 * Math.cos((degrees * Math.PI) / 180)}`;
  return path(`M0 0L${edge(from)}A200 200 0 0 1 ${edge(to)}z`, style);
}

const wheel = centred(
  400,
  400,
  NUMBERS.map((number) =>
    at(
      0,
      0,
      { rotate: number * 36 },
      wedge(-18, 18, paint(jewelOf(number))),
      isViolet(number) && wedge(0, 18, paint(amethyst)),
      wedge(-18, 18, stroke(GOLD, 2)),
      figure(number, 0, -140, 58),
    ),
  ),
);

const rim = picture(
  448,
  468,
  at(
    224,
    244,
    {},
    circle(0, 0, 194, { ...stroke('#000', 12, 0.45), filter: blur(4) }),
    circle(0, 0, 205, stroke(METAL, 22)),
    circle(0, 0, 205, stroke('#5A1A10', 14)),
    range(20).map((i) =>
      at(0, 0, { rotate: i * 18 }, glow(0, -205, 13, 13, '#FFD75E', 0.9), circle(0, -205, 4.5, '#FFF6D2')),
    ),
    circle(0, 3, 64, { opacity: 0.6, filter: blur(4) }),
    circle(0, 0, 60, METAL),
    path('M-22-228H22L0-176z', { fill: GILT, stroke: '#5A3208', strokeWidth: 3, strokeLinejoin: 'round' }),
    circle(0, -214, 7, paint(ruby)),
  ),
);

const colour = ([name, jewel], i) => [
  betArea(526 + i * 225, 188, 215, 120, jewel, { band: 0 }),
  title(name, 633 + i * 225, 256, 38),
];

function numberArea(number) {
  const [x, y] = [526 + (number % 5) * 135, 318 + Math.floor(number / 5) * 122];
  return betArea(
    x,
    y,
    125,
    112,
    jewelOf(number),
    { band: 0 },
    isViolet(number) && path(`M${x + 125} ${y}v112h-125z`, paint(amethyst)),
    figure(number, x + 62, y + 46, 62),
  );
}

const ball = (number) =>
  centred(
    56,
    56,
    clipped(
      circle(0, 0, 28, '#000'),
      rect(-28, -28, 56, 56, 0, paint(jewelOf(number))),
      isViolet(number) && path('M28-28v56h-56z', paint(amethyst)),
    ),
    figure(number, 0, 0, 36),
  );

export default {
  table: picture(
    1280,
    660,
    wideTable(INDIGO_FELT),
    circle(284, 358, 218, { opacity: 0.7, filter: blur(7) }),
    Object.entries({ Green: emerald, Violet: amethyst, Red: ruby }).map(colour),
    NUMBERS.map(numberArea),
  ),
  wheel,
  rim,
  ...Object.fromEntries(NUMBERS.map((number) => [`ball-${number}`, ball(number)])),
};
