import { SUITS, fan } from '../lib/cards.js';
import { glow, shadow, title } from '../lib/decor.js';
import { gilded, icon } from '../lib/icons.js';
import { GOLD, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import { centred, circle, fade, group, picture, rect, stroke, text } from '../lib/svg.js';
import { betArea, canopy, feltOf, wideTable } from '../lib/table.js';

const { sapphire, amber, ruby, onyx, amethyst, emerald, peacock } = JEWELS;
const RANKS = ['2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K', 'A'];

const side = (x, name, jewel, emblem) => [
  betArea(
    x,
    216,
    500,
    120,
    jewel,
    { band: 0 },
    [70, 430].map((across) => group({ opacity: 0.75 }, gilded(emblem, x + across, 274, 80))),
  ),
  title(name, x + 250, 284, 48),
];

const rank = (name, i) => [
  shadow(72 + i * 88, 349, 80, 100, 20),
  rect(72 + i * 88, 346, 80, 100, 20, { fill: fade('#FFFFFF', '#EBDDBE'), stroke: METAL, strokeWidth: 2.5 }),
  text(name, 112 + i * 88, 396, 42, peacock.dark),
  group({ opacity: 0.7 }, icon('game:lotus', 112 + i * 88, 420, 26, '#C8942F')),
];

const pips =
  (...suits) =>
  (x) =>
    suits.map((suit, i) =>
      icon(
        SUITS[suit].pip,
        x + (i - (suits.length - 1) / 2) * 42,
        520,
        suits.length > 1 ? 38 : 48,
        '#FFF8EA',
      ),
    );
const cards =
  (...codes) =>
  (x) =>
    fan(codes, x, 521, 0.34, { gap: 26 });

const SIDE_BETS = [
  ['Red', ruby, pips('rs', 'rp')],
  ['Black', onyx, pips('bp', 'bl')],
  ['Hearts', ruby, pips('rs')],
  ['Spades', onyx, pips('bp')],
  ['Diamonds', ruby, pips('rp')],
  ['Clubs', onyx, pips('bl')],
  ['A to 6', amethyst, cards('bpa', 'rs6')],
  ['Seven', emerald, cards('rp7')],
  ['8 to K', amethyst, cards('rs8', 'blk')],
];

const sideBet = ([name, jewel, art], i) => [
  betArea(72 + i * 127, 456, 120, 100, jewel, { band: 32 }, art(132 + i * 127)),
  text(name, 132 + i * 127, 480, 18, '#FFF8EA'),
];

const reelWindow = (x, name, scale, { light }) => [
  glow(x, 82, 90, 84, light, 0.8),
  rect(x - 60 * scale, 82 - 80 * scale, 120 * scale, 160 * scale, 10, {
    fill: NIGHT,
    stroke: METAL,
    strokeWidth: 3,
  }),
  title(name, x, 177, 20),
];

export default {
  table: picture(
    1280,
    660,
    wideTable(feltOf(peacock)),
    canopy(),
    reelWindow(492, 'Andar', 0.8, sapphire),
    reelWindow(640, 'Joker', 0.9, { light: GOLD }),
    reelWindow(788, 'Bahar', 0.8, amber),
    circle(640, 276, 55, { fill: NIGHT, stroke: METAL, strokeWidth: 2 }),
    side(72, 'Andar', sapphire, 'game:indian-palace'),
    side(708, 'Bahar', amber, 'game:elephant'),
    RANKS.map(rank),
    SIDE_BETS.map(sideBet),
  ),
  dealer: centred(
    200,
    124,
    circle(-36, 0, 52, fade(amethyst.light, amethyst.dark)),
    icon('noto:woman-in-tuxedo-medium-skin-tone', -36, 2, 84),
    circle(-36, 0, 52, stroke(METAL, 4)),
    fan(['', '', ''], 46, 12, 0.42, { gap: 14 }),
  ),
};
