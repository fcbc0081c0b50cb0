import { arch, glow, title } from '../lib/decor.js';
import { gilded, icon } from '../lib/icons.js';
import { GOLD, JEWELS, METAL } from '../lib/palette.js';
import { at, blur, centred, circle, fade, path, picture, rect, stroke } from '../lib/svg.js';
import { areaLight, betArea, canopy, liveTable } from '../lib/table.js';

const { ruby, sapphire, rose, emerald, amethyst, amber } = JEWELS;
const SAFFRON_FELT = { light: '#9A4A14', deep: '#5C250A', dark: '#260C05' };
const IVORY_FACE = fade('#FFFFFF', '#F0E3C6');

// In the order of their codes.
const SYMBOLS = [
  { name: 'Heart', emblem: 'game:hearts', ink: '#C8142F', jewel: ruby },
  { name: 'Spade', emblem: 'game:spades', ink: '#191527', jewel: sapphire },
  { name: 'Diamond', emblem: 'game:diamonds', ink: '#C8142F', jewel: rose },
  { name: 'Club', emblem: 'game:clubs', ink: '#191527', jewel: emerald },
  { name: 'Face', emblem: 'game:old-king', ink: amethyst.deep, jewel: amethyst },
  { name: 'Flag', emblem: 'game:flying-flag', ink: '#C8500A', jewel: amber },
];

const niche = (x, y, width, height, style) => path(`${arch(x, y, width, height)}z`, style);

const token = ({ emblem, ink }, x, y, radius) => [
  circle(x, y, radius, { fill: IVORY_FACE, stroke: METAL, strokeWidth: radius / 11 }),
  icon(emblem, x, y, radius * 1.4, ink),
];

function area(symbol, i) {
  const x = 168 + i * 159;
  return [
    betArea(
      x,
      252,
      149,
      300,
      symbol.jewel,
      { band: 64, outline: niche },
      gilded(symbol.emblem, x + 74.5, 380, 96),
    ),
    title(symbol.name, x + 74.5, 307, 21),
  ];
}

// A string of pennants to either side of the timer.
const bunting = [-1, 1].map((side) => [
  path(`M${640 + side * 62} 30L${640 + side * 250} 14`, stroke(GOLD, 2)),
  SYMBOLS.slice(side < 0 ? 0 : 3, side < 0 ? 3 : 6).map((symbol, i) => {
    const out = side < 0 ? 2 - i : i;
    return at(
      640 + side * (98 + out * 58),
      27 - out * 5,
      { rotate: side * -5 },
      path('M-26 0H26V62L0 92-26 62z', {
        fill: fade(symbol.jewel.light, symbol.jewel.deep),
        stroke: GOLD,
        strokeWidth: 1.5,
      }),
      token(symbol, 0, 36, 19),
    );
  }),
]);

export default {
  table: picture(
    1280,
    660,
    liveTable(SAFFRON_FELT),
    canopy(590),
    glow(640, 80, 240, 90, amber.light, 0.35),
    bunting,
    SYMBOLS.map(area),
  ),
  light: areaLight(148, 300, niche),
  shadow: centred(160, 160, circle(0, 0, 54, { opacity: 0.6, filter: blur(8) })),
  ...Object.fromEntries(
    SYMBOLS.flatMap((symbol, i) => [
      [`token-${i + 1}`, centred(48, 48, token(symbol, 0, 0, 22))],
      [
        `face-${i + 1}`,
        centred(
          80,
          80,
          rect(-40, -40, 80, 80, 4, '#D9C59B'),
          rect(-37, -37, 74, 74, 10, IVORY_FACE),
          icon(symbol.emblem, 0, 0, 60, symbol.ink),
        ),
      ],
    ]),
  ),
};
