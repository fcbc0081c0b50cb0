import { SAMPLE_HANDS, fan } from '../lib/cards.js';
import { glow, title } from '../lib/decor.js';
import { creature, icon } from '../lib/icons.js';
import { JEWELS } from '../lib/palette.js';
import { clipped, group, horizontal, picture, rect } from '../lib/svg.js';
import { betArea, canopy, feltOf, liveTable } from '../lib/table.js';

const { ruby, onyx, amethyst } = JEWELS;
const RULES = { Pair: 'pair', Color: 'color', Sequence: 'sequence', 'Pure Seq': 'pureSequence', Set: 'set' };

// The felt runs from red into black.
const nightfall = clipped(
  rect(129, 113, 1022, 466, 121, '#000'),
  rect(
    129,
    113,
    1022,
    466,
    0,
    horizontal([
      [0.35, '#05040A', 0],
      [0.65, '#05040A', 0.88],
    ]),
  ),
);

const side = (x, name, jewel, crown, suits, ink) => [
  betArea(
    x,
    254,
    388,
    166,
    jewel,
    { band: 46 },
    glow(x + 194, 340, 110, 60, '#FFD75E', 0.4),
    group(
      { opacity: 0.85 },
      suits.map((suit, i) => icon(suit, x + 70 + i * 248, 356, 68, ink)),
    ),
    creature(crown, x + 194, 337, 76, { top: '#FFF6D2', bottom: '#D39B35', outline: jewel.dark }),
  ),
  title(name, x + 18, 288, 30, 'start'),
];

const rule = ([name, hand], i) => {
  const x = 168 + i * 190.5;
  return [
    betArea(
      x,
      428,
      182,
      120,
      amethyst,
      { band: 32 },
      fan(SAMPLE_HANDS[hand], x + 91, 489, 0.32, { spread: 10, gap: 21 }),
    ),
    title(name, x + 91, 452, 20),
  ];
};

export default {
  table: picture(
    1280,
    660,
    liveTable(feltOf(ruby)),
    nightfall,
    canopy(),
    glow(540, 92, 150, 88, ruby.light, 0.8),
    glow(740, 92, 150, 88, '#8B88B0', 0.6),
    side(168, 'Red', ruby, 'game:queen-crown', ['game:hearts', 'game:diamonds'], '#FF8C9B'),
    side(724, 'Black', onyx, 'game:imperial-crown', ['game:spades', 'game:clubs'], '#9C99BC'),
    Object.entries(RULES).map(rule),
  ),
};
