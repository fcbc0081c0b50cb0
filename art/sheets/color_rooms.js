import { glow, lattice, shadow } from '../lib/decor.js';
import { GOLD, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  clipped,
  ellipse,
  fade,
  horizontal,
  path,
  picture,
  radial,
  range,
  rect,
  stroke,
  tint,
  vertical,
} from '../lib/svg.js';

const { emerald, amethyst, ruby, amber, sapphire, onyx } = JEWELS;

const sphere = ({ light, deep, dark }) =>
  circle(
    0,
    0,
    60,
    radial(
      [
        [0, light],
        [0.5, light],
        [0.85, deep],
        [1, dark],
      ],
      0.42,
      0.36,
      0.68,
    ),
  );

// 120 across. A second colour takes the lower right half.
const ball = (colour, second) =>
  centred(
    140,
    140,
    circle(0, 4, 59, { opacity: 0.6, filter: blur(2.5) }),
    sphere(colour),
    second && clipped(path('M70-70V70H-70z', '#000'), sphere(second)),
    ellipse(-14, -42, 28, 12, {
      fill: vertical([
        [0, '#fff', 0.6],
        [1, '#fff', 0],
      ]),
      transform: 'rotate(-8)',
    }),
    circle(0, 0, 36, { fill: fade('#FFFFFF', '#F3E9D4'), stroke: METAL, strokeWidth: 4 }),
    circle(0, 0, 59.3, stroke('#fff', 1.2, 0.25)),
  );

// Dark enough under its lettering.
const bar = ({ light, deep, dark }) =>
  picture(
    80,
    80,
    at(
      8,
      8,
      {},
      shadow(0, 5, 64, 60, 16, 2, 0.5),
      rect(0, 3, 64, 61, 16, dark),
      rect(
        0,
        0,
        64,
        60,
        16,
        vertical([
          [0, light],
          [0.7, deep],
          [1, deep],
        ]),
      ),
      rect(
        0.75,
        0.75,
        62.5,
        58.5,
        16,
        stroke(
          vertical([
            [0, GOLD, 0.9],
            [1, GOLD, 0.25],
          ]),
          1.5,
        ),
      ),
    ),
  );

const STUB =
  'M-320-70H-12a12 12 0 0 0 24 0H320q20 0 20 20V50q0 20-20 20H12a12 12 0 0 0-24 0H-320q-20 0-20-20V-50q0-20 20-20z';
const ticket = centred(
  712,
  172,
  path(STUB, { opacity: 0.55, filter: blur(4), transform: 'translate(0 4)' }),
  path(
    STUB,
    horizontal([
      [0, amethyst.dark],
      [0.5, amethyst.deep],
      [1, ruby.deep],
    ]),
  ),
  clipped(
    path(STUB, '#000'),
    glow(170, 0, 190, 90, ruby.light, 0.4),
    rect(-340, -70, 680, 140, 0, tint(NIGHT, 0.15)),
  ),
  path(STUB, lattice(28, GOLD, 0.1)),
  path('M0-52V52', { ...stroke(GOLD, 2, 0.6), strokeDasharray: '6 6' }),
  path(STUB, stroke(METAL, 2.5)),
);

const BARS = { green: emerald, violet: amethyst, red: ruby, big: amber, small: sapphire };

export default {
  ticket,
  'ball-plain': ball(onyx),
  ...Object.fromEntries([
    ...range(10).map((number) => [
      `ball-${number}`,
      ball(number % 2 ? emerald : ruby, number % 5 === 0 && amethyst),
    ]),
    ...Object.entries(BARS).map(([name, jewel]) => [`bar-${name}`, bar(jewel)]),
  ]),
};
