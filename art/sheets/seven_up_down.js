import { glow, shadow, sparkle, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { GOLD, JEWELS, METAL } from '../lib/palette.js';
import {
  at,
  centred,
  circle,
  ellipse,
  fade,
  horizontal,
  path,
  picture,
  range,
  rect,
  stroke,
} from '../lib/svg.js';
import { betArea, canopy, liveTable } from '../lib/table.js';

const { ruby, sapphire, amber, emerald } = JEWELS;

// The pips of each face on a grid of three by three, counted along its rows.
const PIPS = [[], [4], [2, 6], [2, 4, 6], [0, 2, 6, 8], [0, 2, 4, 6, 8], [0, 2, 3, 5, 6, 8]];

const die = (count, x, y, rotate, scale = 1) =>
  at(
    x,
    y,
    { rotate, scale },
    shadow(-32, -24, 64, 66, 13, 3),
    rect(-32, -26, 64, 65, 13, '#B7A47F'),
    rect(-32, -32, 64, 64, 13, fade('#FFFFFF', '#F0E3C6')),
    PIPS[count].map((pip) =>
      circle(
        ((pip % 3) - 1) * 17,
        (Math.floor(pip / 3) - 1) * 17,
        count === 1 ? 10 : 6.4,
        count % 3 === 1 ? '#C8142F' : '#191527',
      ),
    ),
    count === 0 && gilded('game:lotus', 0, 0, 40),
  );

const dice = (sum, x = 0, y = 0, scale = 1) =>
  at(x, y, { scale }, die(Math.ceil(sum / 2), -38, 0, -10), die(Math.floor(sum / 2), 38, 2, 12));

const DOME = 'M-100 84V-14A100 100 0 0 1 100-14V84A100 24 0 0 1-100 84z';
const dome = centred(
  240,
  300,
  path(
    DOME,
    horizontal([
      [0, '#CFEFFF', 0.5],
      [0.2, '#CFEFFF', 0.06],
      [0.8, '#CFEFFF', 0.06],
      [1, '#CFEFFF', 0.45],
    ]),
  ),
  path(DOME, stroke('#E8F8FF', 2.5, 0.8)),
  path('M-80 10V-16A80 80 0 0 1-30-78', { ...stroke('#fff', 8, 0.55), strokeLinecap: 'round' }),
  sparkle(56, -62, 13),
  ellipse(0, -114, 24, 7, METAL),
  circle(0, -128, 13, METAL),
);

const stand = centred(
  260,
  300,
  path(DOME, { fill: '#120B30', opacity: 0.78 }),
  path(
    'M-116 84V102A116 32 0 0 0 116 102V84z',
    horizontal([
      [0, '#6B3F0C'],
      [0.35, '#F0C468'],
      [1, '#6B3F0C'],
    ]),
  ),
  ellipse(0, 84, 116, 32, METAL),
  ellipse(0, 83, 100, 24, fade(ruby.deep, ruby.light)),
);

const arrow = (way, x, y, size) => gilded(`ph:arrow-fat-${way}-fill`, x, y, size);

const side = (x, name, span, jewel, way, sum) => [
  betArea(
    x,
    258,
    348,
    284,
    jewel,
    {},
    arrow(way, x + 52, 372, 60),
    arrow(way, x + 296, 372, 60),
    title(span, x + 174, 398, 76),
    dice(sum, x + 174, 448, 0.66),
  ),
  title(name, x + 18, 298, 30, 'start'),
];

export default {
  table: picture(
    1280,
    660,
    liveTable({ light: '#128A5E', deep: emerald.deep, dark: emerald.dark }),
    canopy(440),
    glow(550, 96, 110, 90, GOLD, 0.5),
    side(168, 'Down', '2-6', ruby, 'down', 4),
    side(764, 'Up', '8-12', sapphire, 'up', 11),
    betArea(
      528,
      258,
      224,
      284,
      amber,
      {},
      glow(640, 396, 100, 90, '#FFE9A8', 0.4),
      title('7', 640, 414, 110),
      dice(7, 640, 456, 0.56),
    ),
    title('Seven', 544, 296, 26, 'start'),
  ),
  dome,
  stand,
  ...Object.fromEntries(
    [0, ...range(11).map((i) => i + 2)].map((sum) => [`dice-${sum}`, centred(180, 110, dice(sum))]),
  ),
  'win-0': centred(200, 200, arrow('down', 0, 0, 170)),
  'win-1': centred(200, 200, arrow('up', 0, 0, 170)),
  'win-2': centred(200, 200, title('7', 0, 70, 200)),
};
