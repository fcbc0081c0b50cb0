import { SAMPLE_HANDS, fan } from '../lib/cards.js';
import { glow, rays, shadow, sparkle, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { DUSK, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import { circle, fade, picture, range, rect, tint } from '../lib/svg.js';
import { areaLight, betArea, wideTable } from '../lib/table.js';

const WINE_FELT = { light: '#9C1B3C', deep: '#5E0C28', dark: '#2A0516' };
const CLASSES = [
  ['Set', 'set', 'amber'],
  ['Pure Seq', 'pureSequence', 'amethyst'],
  ['Seq', 'sequence', 'sapphire'],
  ['Color', 'color', 'rose'],
  ['Pair', 'pair', 'emerald'],
  ['High', 'high', 'peacock'],
];

function handClass([name, hand, jewel], i) {
  const [x, y] = [i < 3 ? 84 : 876, 136 + (i % 3) * 128];
  return [
    betArea(
      x,
      y,
      320,
      120,
      JEWELS[jewel],
      { band: 0 },
      rect(x + 138, y, 182, 120, 0, tint(JEWELS[jewel].dark, 0.6)),
      fan(SAMPLE_HANDS[hand], x + 70, y + 58, 0.5, { spread: 10, gap: 27 }),
    ),
    title(name, x + 152, y + 34, 26, 'start'),
  ];
}

const bulb = (x, y) => [glow(x, y, 14, 14, '#FFD75E', 0.9), circle(x, y, 4.5, '#FFF6D2')];

// The lit sign in which the three cards lie.
const marquee = [
  glow(640, 230, 260, 220, '#FFB050', 0.5),
  rays(640, 230, 260, '#FFE9A8', 0.4),
  shadow(424, 148, 432, 224, 30, 8),
  rect(424, 144, 432, 224, 30, { fill: '#5A1A10', stroke: METAL, strokeWidth: 4 }),
  rect(448, 168, 384, 176, 14, { fill: fade(NIGHT, DUSK), stroke: METAL, strokeWidth: 2 }),
  range(14).map((i) => [156, 356].map((y) => bulb(458 + i * 28, y))),
  range(7).map((i) => [436, 844].map((x) => bulb(x, 175 + i * 27))),
  gilded('game:queen-crown', 640, 42, 64),
  shadow(480, 76, 320, 72, 36, 5),
  rect(480, 72, 320, 72, 36, {
    fill: fade(JEWELS.ruby.deep, JEWELS.ruby.dark),
    stroke: METAL,
    strokeWidth: 4,
  }),
  title('Jackpot', 640, 126, 50),
  sparkle(500, 420, 14),
  sparkle(784, 440, 18),
  sparkle(756, 400, 8),
];

export default {
  table: picture(1280, 660, wideTable(WINE_FELT), marquee, CLASSES.map(handClass)),
  flash: areaLight(320, 120, (x, y, width, height, style) => rect(x, y, width, height, 24, style)),
};
