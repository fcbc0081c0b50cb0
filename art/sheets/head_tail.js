import { arch, glow, lattice, rays, sparkle, title } from '../lib/decor.js';
import { gilded, icon } from '../lib/icons.js';
import { GILT, GOLD, JEWELS, METAL } from '../lib/palette.js';
import { at, blur, centred, circle, path, picture, radial, range, stroke, text } from '../lib/svg.js';
import { areaLight, betArea, canopy, liveTable } from '../lib/table.js';

const { sapphire, ruby } = JEWELS;
const SLATE_FELT = { light: '#1B6F86', deep: '#0C4058', dark: '#051B2E' };
const EMBLEMS = { Head: 'game:lion', Tail: 'game:lotus' };

// 216 across.
const coin = (name) => [
  circle(0, 0, 108, METAL),
  range(72).map((i) => at(0, 0, { rotate: i * 5 }, path('M0-108v8', stroke('#6B3F0C', 2, 0.55)))),
  circle(0, 0, 97, {
    fill: radial(
      [
        [0, '#FFF1BF'],
        [0.6, '#EDBF5E'],
        [1, '#B47C24'],
      ],
      0.38,
      0.3,
      0.85,
    ),
    stroke: '#7A4A10',
    strokeWidth: 2,
  }),
  circle(0, 0, 89, { ...stroke('#7A4A10', 3.5, 0.7), strokeDasharray: '0.1 8', strokeLinecap: 'round' }),
  icon(EMBLEMS[name], 1.5, -17, 112, '#FFF6D2'),
  icon(EMBLEMS[name], 0, -19, 112, '#6B3F0C'),
  text(name.toUpperCase(), 0, 68, 28, { fill: '#5A3208', fontFamily: 'Cinzel' }),
];

// A cusped gateway, its crown pressed flat to suit so wide a span.
const gateway = (x, y, width, height, style) =>
  path(`${arch(0, 0, width, height * 2)}z`, {
    ...(typeof style === 'string' ? { fill: style } : style),
    transform: `translate(${x} ${y}) scale(1 0.5)`,
  });

const side = (x, name, jewel) => [
  betArea(
    x,
    256,
    356,
    296,
    jewel,
    { band: 88, outline: gateway },
    glow(x + 178, 420, 110, 90, '#FFD75E', 0.4),
    at(x + 178, 422, { scale: 0.62 }, coin(name)),
  ),
  title(name, x + 178, 306, 32),
];

export default {
  table: picture(
    1280,
    660,
    liveTable(SLATE_FELT),
    canopy(400),
    [
      ['Head', 510, -12],
      ['Tail', 770, 12],
    ].map(([name, x, rotate]) => at(x, 72, { rotate, scale: 0.34 }, coin(name))),
    glow(640, 400, 130, 150, GOLD, 0.35),
    rays(640, 400, 150, '#FFF6D2', 0.35),
    circle(640, 406, 100, { opacity: 0.6, filter: blur(5) }),
    circle(640, 400, 100, { fill: ruby.dark, stroke: GILT, strokeWidth: 3 }),
    circle(640, 400, 94, lattice(18, GOLD, 0.3)),
    sparkle(586, 530, 9),
    sparkle(700, 274, 11),
    side(168, 'Head', sapphire),
    side(756, 'Tail', ruby),
  ),
  light: areaLight(356, 296, gateway),
  'coin-0': centred(220, 220, coin('Head')),
  'coin-1': centred(220, 220, coin('Tail')),
};
