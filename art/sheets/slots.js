import { stack } from '../lib/chips.js';
import { glow, lattice, rays, shadow, sparkle, title } from '../lib/decor.js';
import { gilded, icon } from '../lib/icons.js';
import { GILT, GOLD, IVORY, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  clipped,
  fade,
  path,
  picture,
  radial,
  range,
  rect,
  stroke,
  text,
  vertical,
} from '../lib/svg.js';

const { ruby, sapphire, emerald, amethyst, amber } = JEWELS;
// As ReelWindow.qml has them.
const WINDOW = { x: 270, y: 150, width: 740, height: 400 };
const [REEL, ROW] = [148, 132];

// Rows from the bottom; `lift` keeps apart the lines that share a row.
const LINES = [
  { rows: [1, 1, 1, 1, 1], jewel: ruby, lift: 0 },
  { rows: [2, 2, 2, 2, 2], jewel: sapphire, lift: -22 },
  { rows: [0, 0, 0, 0, 0], jewel: emerald, lift: 22 },
  { rows: [2, 1, 0, 1, 2], jewel: amethyst, lift: 22 },
  { rows: [0, 1, 2, 1, 0], jewel: amber, lift: -22 },
];
const TAG = WINDOW.width / 2 + 27;
const edgeOf = ({ rows, lift }) => (1 - rows[0]) * ROW - lift;

const tags = (line, number, lit) =>
  [-TAG, TAG].map((x) => [
    lit && glow(x, edgeOf(line), 34, 34, '#FFD75E', 1),
    circle(x, edgeOf(line), 16, {
      fill: lit ? fade(line.jewel.light, line.jewel.deep) : line.jewel.deep,
      stroke: GILT,
      strokeWidth: 2,
    }),
    text(number, x, edgeOf(line) + 6.5, 18, '#fff'),
  ]);

function payline(line, number) {
  const points = line.rows.map((row, reel) => `${(reel - 2) * REEL} ${(1 - row) * ROW - line.lift / 3}`);
  const course = `M${-TAG} ${edgeOf(line)}L${points.join('L')}L${TAG} ${edgeOf(line) + 0.01}`;
  const band = (colour, width) => path(course, { ...stroke(colour, width), strokeLinejoin: 'round' });
  return centred(
    880,
    400,
    band(line.jewel.dark, 10),
    band(line.jewel.light, 7),
    band('#FFF6D2', 2),
    tags(line, number, true),
  );
}

const BODY =
  'M214 566V160Q214 112 262 112H372Q384 60 450 56Q478 24 560 26Q616 24 640 6Q664 24 720 26Q802 24 830 56Q896 60 908 112' +
  'H1018Q1066 112 1066 160V566Q1066 606 1026 606H254Q214 606 214 566z';
const bulb = (x, y) => [
  glow(x, y, 14, 14, '#FFD75E', 0.8),
  circle(
    x,
    y,
    5,
    radial([
      [0, '#FFFFFF'],
      [1, GOLD],
    ]),
  ),
];
const pane = (inset, style) =>
  rect(
    WINDOW.x - inset,
    WINDOW.y - inset,
    WINDOW.width + 2 * inset,
    WINDOW.height + 2 * inset,
    6 + inset,
    style,
  );

const cabinet = picture(
  1280,
  720,
  glow(640, 330, 620, 360, amethyst.light, 0.5),
  rays(640, 330, 560, GOLD, 0.22),
  stack(500, 7, 90, 566, 1),
  stack(100, 4, 152, 586, 1),
  stack(1000, 6, 1190, 566, 1),
  stack(50, 3, 1128, 586, 1),
  path(BODY, { opacity: 0.75, filter: blur(12), transform: 'translate(0 10)' }),
  path(
    BODY,
    vertical([
      [0, ruby.light],
      [0.2, ruby.deep],
      [1, ruby.dark],
    ]),
  ),
  clipped(path(BODY, '#000'), path(BODY, lattice(24, GOLD, 0.14)), glow(640, 80, 260, 60, '#FFC960', 0.45)),
  path(BODY, stroke(METAL, 6)),
  title('Lotus Reels', 640, 104, 50),
  [420, 860].map((x) => gilded('game:lotus', x, 92, 44)),
  range(21).map((i) => [bulb(280 + i * 36, 128), bulb(280 + i * 36, 581)]),
  shadow(WINDOW.x - 8, WINDOW.y - 5, WINDOW.width + 16, WINDOW.height + 16, 14),
  pane(8, METAL),
  pane(1, NIGHT),
  range(5).map((reel) =>
    rect(
      WINDOW.x + reel * REEL + 2,
      WINDOW.y,
      REEL - 4,
      WINDOW.height,
      4,
      vertical([
        [0, '#E4D2AC'],
        [0.5, '#FFFDF6'],
        [1, '#E4D2AC'],
      ]),
    ),
  ),
  at(
    640,
    350,
    {},
    LINES.map((line, i) => tags(line, i + 1, false)),
  ),
);

const glass = picture(
  WINDOW.width,
  WINDOW.height,
  rect(
    0,
    0,
    WINDOW.width,
    WINDOW.height,
    5,
    vertical([
      [0, '#1A0C02', 0.7],
      [0.1, '#1A0C02', 0.12],
      [0.3, '#1A0C02', 0],
      [0.7, '#1A0C02', 0],
      [0.9, '#1A0C02', 0.12],
      [1, '#1A0C02', 0.7],
    ]),
  ),
  range(4).map((i) => rect((i + 1) * REEL - 2.5, 0, 5, WINDOW.height, 0, METAL)),
);

const symbol = (...art) => centred(128, 128, glow(0, 46, 46, 12, '#3A1B15', 0.45), art);
const wild = symbol(
  circle(0, -2, 52, {
    fill: radial(
      [
        [0, amethyst.light],
        [1, amethyst.deep],
      ],
      0.5,
      0.35,
      0.65,
    ),
    stroke: METAL,
    strokeWidth: 4,
  }),
  gilded('game:queen-crown', 0, -16, 62),
  rect(-54, 16, 108, 32, 10, { fill: fade(ruby.light, ruby.deep), stroke: GILT, strokeWidth: 2.5 }),
  text('WILD', 0, 41, 25, { fill: IVORY, fontFamily: 'Cinzel' }),
);

const GLINTS = 12;
const glint = (frame) =>
  centred(
    144,
    144,
    [
      [-34, -30],
      [38, -14],
      [4, 34],
    ].map(([x, y], i) => {
      const size = 22 * Math.max(0, Math.sin((frame / GLINTS + i / 3) * 2 * Math.PI));
      return size > 1 && [glow(x, y, size, size, '#FFFFFF', 0.9), sparkle(x, y, size)];
    }),
  );

export default {
  cabinet,
  glass,
  stars: centred(
    148,
    136,
    rect(-68, -61, 136, 122, 16, {
      fill: radial(
        [
          [0, '#FFF3B8'],
          [1, '#F9BE3F'],
        ],
        0.5,
        0.5,
        0.7,
      ),
      stroke: '#C8861B',
      strokeWidth: 2,
    }),
    [
      [-52, -46, 11],
      [52, -42, 8],
      [-50, 44, 7],
      [52, 46, 11],
    ].map((spot) => sparkle(...spot)),
  ),
  ...Object.fromEntries([
    ...['star', 'cherries', 'bell', 'gem-stone'].map((name, id) => [
      `symbol-${id}`,
      symbol(icon(`noto:${name}`, 0, -2, 100)),
    ]),
    ['symbol-4', wild],
    ...LINES.map((line, i) => [`line-${i + 1}`, payline(line, i + 1)]),
    ...range(GLINTS).map((frame) => [`glint-${frame}`, glint(frame)]),
  ]),
};
