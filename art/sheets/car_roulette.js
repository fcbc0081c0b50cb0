import { glow, lattice, shadow, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { GOLD, IVORY, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  ellipse,
  fade,
  path,
  picture,
  range,
  rect,
  stroke,
  text,
  tint,
} from '../lib/svg.js';
import { betArea } from '../lib/table.js';

// Side views, facing right, with the wheels at x = -42 and 42.
const BODIES = {
  saloon: {
    shell: 'M-68 14V-2Q-66-8-50-9L-34-25Q-31-27-24-27H10Q16-27 20-24L38-9Q62-7 67 0L68 14z',
    glass: 'M-42-10-31-22H-10V-10zM-6-10V-22H12Q15-22 17-20L29-10z',
  },
  tall: {
    shell: 'M-66 14V-28Q-66-34-58-34H16Q21-34 24-30L36-13H58Q67-12 67-3V14z',
    glass: 'M-59-14V-28H-36V-14zM-32-14V-28H-8V-14zM-4-14V-28H16L27-14z',
  },
  coupe: {
    shell: 'M-68 14V2Q-64-7-46-13Q-22-26 0-23Q14-21 28-9Q60-6 68 6V14z',
    glass: 'M-36-10Q-18-21-2-19Q10-17 19-9z',
  },
  wedge: {
    shell: 'M-69 14V-8L-62-8-64-16H-72V-19H-52L-56-9-24-19H4L30-7 70 6V14z',
    glass: 'M-32-9-21-15H3L19-7z',
  },
};

// In the order of their codes.
const CARS = [
  ['Toyota', 'saloon', '#F2F2F7', 'peacock'],
  ['Mahindra', 'tall', '#5FD36B', 'amethyst'],
  ['Audi', 'saloon', '#FF8CC6', 'sapphire'],
  ['BMW', 'coupe', '#59B4FF', 'ruby'],
  ['Mercedes', 'saloon', '#B98CFF', 'emerald'],
  ['Porsche', 'coupe', '#FFA23E', 'sapphire'],
  ['Lamborghini', 'wedge', '#FFE04A', 'rose'],
  ['Ferrari', 'wedge', '#FF3B3B', 'onyx'],
].map(([name, body, paint, jewel]) => ({ name, body: BODIES[body], paint, jewel: JEWELS[jewel] }));

const fromTheSide = ({ body, paint }, x, y, scale) =>
  at(
    x,
    y,
    { scale },
    ellipse(0, 26, 70, 5, { opacity: 0.6, filter: blur(1.5) }),
    path(body.shell, { fill: paint, stroke: NIGHT, strokeWidth: 2, strokeLinejoin: 'round' }),
    rect(-66, 5, 132, 8, 0, tint('#000', 0.25)),
    path(body.glass, fade('#BFE8FF', '#23406E')),
    ellipse(61, 4, 5, 2.5, '#FFF6D2'),
    rect(-67, 0, 5, 5, 1, '#C8142F'),
    [-42, 42].map((axle) => [
      circle(axle, 13, 14, NIGHT),
      circle(axle, 13, 7.5, fade('#FFFFFF', '#8B88A0')),
      circle(axle, 13, 2.5, NIGHT),
    ]),
  );

// Facing right.
const fromAbove = ({ light, deep }) =>
  centred(
    120,
    72,
    shadow(-44, -18, 90, 42, 14, 3, 0.7),
    [-34, 16].map((x) => rect(x, -24, 20, 48, 4, '#05040A')),
    path('M-42-17Q-20-22 20-20Q44-18 47 0Q44 18 20 20Q-20 22-42 17z', {
      fill: fade(light, deep),
      stroke: NIGHT,
      strokeWidth: 1.5,
    }),
    rect(-42, -4, 88, 8, 0, tint('#fff', 0.85)),
    path('M-24-12 8-15Q20-10 20 0T8 15L-24 12z', '#14203C'),
    rect(-15, -12, 21, 24, 4, light),
    rect(-48, -21, 8, 42, 2, '#191527'),
    [-11, 11].map((y) => ellipse(39, y, 4, 3, '#FFF6D2')),
  );

// A line round the track, `out` from the middle of its lane.
const lap = (out, style) => rect(182 - out, 124 - out, 916 + 2 * out, 448 + 2 * out, 100 + out, style);
const kerb = (out) => [
  lap(out, stroke(IVORY, 6)),
  lap(out, { ...stroke('#C8142F', 6), strokeDasharray: '18 18' }),
];

const track = [
  shadow(136, 92, 1008, 540, 146, 12, 0.75),
  lap(46, METAL),
  lap(42, fade('#34324A', '#211F33')),
  lap(0, { ...stroke(IVORY, 2, 0.45), strokeDasharray: '20 18' }),
  range(24).map((i) =>
    rect(
      146 + (i % 8) * 9,
      284 + Math.floor(i / 8) * 9,
      9,
      9,
      0,
      (i + Math.floor(i / 8)) % 2 ? IVORY : NIGHT,
    ),
  ),
  lap(-38, fade('#0F6A4E', '#053428')),
  lap(-38, lattice(28, '#FFFFFF', 0.06)),
  kerb(39),
  kerb(-38),
  gilded('game:trophy-cup', 640, 236, 70),
  circle(640, 348, 51, { fill: NIGHT, stroke: METAL, strokeWidth: 2 }),
  gilded('game:steering-wheel', 640, 348, 76),
  gilded('game:checkered-flag', 640, 460, 72),
];

function garage(car, i) {
  const x = [320, 496, 784, 960][i < 4 ? i : 7 - i];
  const [y, bay] = i < 4 ? [180, 124] : [352, 572];
  return [
    rect(x - 62, bay - 28, 124, 56, 12, { fill: '#171526', stroke: car.paint, strokeWidth: 2.5 }),
    text(car.name, x, bay + 6, 18, car.paint),
    betArea(x - 84, y, 168, 164, car.jewel, { band: 36 }, fromTheSide(car, x, y + 88, 1.05)),
    title(car.name, x, y + 26, car.name.length > 9 ? 18 : 21),
  ];
}

export default {
  table: picture(1280, 660, track, CARS.map(garage)),
  lamp: centred(
    200,
    120,
    glow(0, 0, 100, 60, '#FFD75E', 0.55),
    rect(-62, -28, 124, 56, 12, { ...stroke('#FFD75E', 12), filter: blur(5) }),
    rect(-62, -28, 124, 56, 12, stroke('#FFF6D2', 5)),
  ),
  racer: fromAbove({ light: GOLD, deep: '#B47C24' }),
  'pace-car': fromAbove(JEWELS.sapphire),
  ...Object.fromEntries(
    CARS.map((car, i) => [
      `token-${i + 1}`,
      centred(48, 48, circle(0, 0, 24, car.paint), text(car.name.slice(0, 2), 0, 9, 25, NIGHT)),
    ]),
  ),
};
