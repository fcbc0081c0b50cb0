import { chip } from '../lib/chips.js';
import { glow } from '../lib/decor.js';
import { icon } from '../lib/icons.js';
import { GILT, GOLD, IVORY, JEWELS, METAL } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  ellipse,
  path,
  picture,
  radial,
  range,
  rect,
  stroke,
  text,
  tint,
} from '../lib/svg.js';
import { table } from '../lib/table.js';

// Clockwise from the top, as in src/live/wheel/roulette/pockets.h. Red and black alternate, and the zeros take a place each.
const POCKETS =
  '00 27 10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2 0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1'.split(
    ' ',
  );
const STEP = 360 / POCKETS.length;

const coloursOf = (index) =>
  index % 19 === 0
    ? ['#12935F', '#0A5A3A']
    : index % 2 === 1
      ? ['#C8203C', '#7C1030']
      : ['#221E30', '#0F0D18'];

// The part of a ring that belongs to the pocket at the top.
function wedge(inner, outer) {
  const [sin, cos] = [Math.sin, Math.cos].map((f) => f((STEP * Math.PI) / 360));
  return `M${-outer * sin} ${-outer * cos}A${outer} ${outer} 0 0 1 ${outer * sin} ${-outer * cos}L${inner * sin} ${-inner * cos}A${inner} ${inner} 0 0 0 ${-inner * sin} ${-inner * cos}z`;
}

const around = (count, draw) => range(count).map((i) => at(0, 0, { rotate: (i * 360) / count }, draw(i)));
const band = (inner, outer, paint, opacity) =>
  circle(0, 0, (inner + outer) / 2, stroke(paint, outer - inner, opacity));

const rotor = centred(
  520,
  520,
  circle(0, 0, 258, '#1A0B07'),
  around(POCKETS.length, (i) => [
    path(wedge(178, 222), coloursOf(i)[0]),
    path(wedge(134, 178), coloursOf(i)[1]),
    text(POCKETS[i], 0, -191, 24, IVORY),
  ]),
  band(134, 146, '#000', 0.35),
  at(
    0,
    0,
    { rotate: STEP / 2 },
    around(POCKETS.length, () => [
      path('M0-222V-178', stroke(GOLD, 1)),
      path('M0-178V-134', stroke(GOLD, 2.6)),
    ]),
  ),
  band(176.5, 179.5, GOLD),
  band(221, 225, METAL),
  circle(0, 0, 135, '#3A1B15'),
);

const wood = (...shades) =>
  radial(
    shades.map((shade, i) => [i / (shades.length - 1), shade]),
    0.42,
    0.36,
    0.7,
  );

const bowl = centred(
  604,
  604,
  band(234, 300, wood('#3A1B15', '#6B3720', '#8A4A26', '#3A1B15')),
  band(234, 248, '#000', 0.25),
  band(250, 275, wood('#C98F4F', '#E2B06C', '#C58542', '#7A431D')),
  band(271, 277, '#000', 0.45),
  circle(0, 0, 288, { ...stroke('#FFD9B0', 5, 0.3), filter: blur(2.5) }),
  band(276, 279, METAL),
  band(297, 300.5, METAL),
  band(232, 235, METAL),
  around(8, () => path('M-13-242L0-247.5L13-242L0-236.5z', GILT)),
);

const cone = centred(
  264,
  264,
  circle(
    0,
    0,
    128,
    radial([
      [0, '#D9A05B'],
      [0.5, '#A9622D'],
      [1, '#5B2A16'],
    ]),
  ),
  around(8, (i) => [
    i % 2 === 0 && path('M0 0V-128A128 128 0 0 1 90.5-90.5z', tint('#000', 0.14)),
    path('M0-40V-128', stroke(GOLD, 1.6, 0.8)),
  ]),
  band(126, 131, METAL),
);

const brass = radial(
  [
    [0, '#FFFBE6'],
    [0.45, GOLD],
    [1, '#8F5F1B'],
  ],
  0.4,
  0.35,
  0.7,
);

export default {
  table: picture(1280, 660, table(8, 76, 1244, 566, 70)),
  'flat-table': picture(
    1280,
    660,
    table(8, 76, 1244, 566, 70, { light: '#2F63C4', deep: '#173C96', dark: JEWELS.sapphire.dark }),
  ),
  shadow: centred(360, 360, circle(0, 6, 156, { opacity: 0.7, filter: blur(7) })),
  wall: centred(304, 304, circle(0, 0, 150, wood('#5B3022', '#45211A', '#2A120D'))),
  rotor,
  bowl,
  cone,
  boss: centred(96, 96, circle(0, 0, 46, brass)),
  cross: centred(
    176,
    176,
    around(4, () => [rect(-4, -72, 8, 72, 4, { fill: GOLD, stroke: '#8F5F1B' }), circle(0, -74, 10, brass)]),
  ),
  ball: centred(
    64,
    64,
    ellipse(2, 9, 21, 17, { opacity: 0.55, filter: blur(2.5) }),
    circle(
      0,
      0,
      21,
      radial(
        [
          [0, '#FFFFFF'],
          [0.55, '#F4EFE6'],
          [1, '#9C94A8'],
        ],
        0.38,
        0.32,
        0.7,
      ),
    ),
  ),
  trophy: centred(240, 240, glow(0, 0, 120, 120, '#3A1B15', 0.8), icon('noto:trophy', 0, 0, 170)),
  ...Object.fromEntries(
    [1, 5, 10, 50, 100, 500].map((value) => [
      `chip-${value}`,
      centred(60, 60, at(0, 0, { scale: 0.6 }, chip(value, { lettered: false }))),
    ]),
  ),
};
