// The games' tiles, 172 by 210, by the `art` of src/account/lobby/game_catalogue.h.
import { card, fan } from '../../lib/cards.js';
import { stack } from '../../lib/chips.js';
import { dragon, tiger } from '../../lib/creatures.js';
import { arch, glow, lattice, rays, sparkle, title } from '../../lib/decor.js';
import { creature, gilded, icon } from '../../lib/icons.js';
import { GILT, GOLD, INK, IVORY, JEWELS, METAL } from '../../lib/palette.js';
import {
  at,
  circle,
  clipped,
  path,
  picture,
  radial,
  range,
  rect,
  stroke,
  text,
  tint,
  vertical,
} from '../../lib/svg.js';

// The lobby enlarges the tiles of a small category, so they are drawn with some detail to spare.
const SPARE = 224 / 172;

const { ruby, sapphire, emerald, amethyst, amber, peacock, rose, onyx } = JEWELS;
const lit = (...colours) =>
  radial(
    colours.map((colour, i) => [i / (colours.length - 1), colour]),
    0.5,
    0.4,
    0.68,
  );
const laid = (code, x, y, rotate, scale) => at(x, y, { rotate, scale }, card(code));
const turned = (name, x, y, size, rotate) => at(x, y, { rotate }, icon(name, 0, 0, size));
const suit = (name, x, y, size, rotate, top, bottom) =>
  at(x, y, { rotate }, creature(`game:${name}`, 0, 0, size, { top, bottom, outline: GOLD, weight: 22 }));

function wheel(colours, pockets, hub) {
  const step = 360 / pockets;
  const [dx, dy] = [Math.sin, Math.cos].map((part) => 50 * part(Math.PI / pockets));
  const pocket = `M0 0L${-dx} ${-dy}A50 50 0 0 1 ${dx} ${-dy}z`;
  return [
    circle(0, 4, 60, tint('#000', 0.4)),
    circle(0, 0, 58, { fill: '#4A2412', stroke: METAL, strokeWidth: 3 }),
    range(pockets).map((i) =>
      at(0, 0, { rotate: i * step }, path(pocket, { fill: colours(i), stroke: GOLD, strokeWidth: 0.8 })),
    ),
    circle(0, 0, 50, stroke(GOLD, 1.5)),
    hub,
  ];
}

const roulette = wheel((i) => (i === 0 ? emerald.light : i % 2 ? '#D21F3C' : onyx.deep), 19, [
  circle(0, 0, 38, stroke(GOLD, 1)),
  circle(0, 0, 28, { fill: lit('#A5622A', '#4A2412'), stroke: GOLD, strokeWidth: 2 }),
  range(4).map((i) =>
    at(0, 0, { rotate: 20 + i * 90 }, rect(-2, -17, 4, 17, 2, GOLD), circle(0, -17, 4, GILT)),
  ),
  circle(0, 0, 7, GILT),
  circle(29, -33, 5, lit('#FFFFFF', '#C9C4D6')),
]);

const JEWEL_RING = [ruby, amber, emerald, sapphire];
const prizeWheel = wheel(
  (i) => JEWEL_RING[i % 4].light,
  12,
  circle(0, 0, 40, { fill: lit(rose.deep, rose.dark), stroke: GOLD, strokeWidth: 2 }),
);

const ball = (x, y, radius, { light, deep }, number) => [
  circle(x, y + 3, radius, tint('#000', 0.35)),
  circle(x, y, radius, lit(light, light, deep)),
  glow(x - radius * 0.35, y - radius * 0.5, radius * 0.45, radius * 0.3, '#fff', 0.7),
  circle(x, y, radius * 0.5, IVORY),
  text(number, x, y + radius * 0.27, radius * 0.75, '#191527'),
];

const coin = (x, y, rotate, face) =>
  at(
    x,
    y,
    { rotate },
    circle(0, 4, 38, '#7A4A10'),
    circle(0, 0, 38, GILT),
    circle(0, 0, 31, { fill: lit('#F7D98A', '#C8902C'), stroke: '#8F5F1B', strokeWidth: 1.5 }),
    face,
  );

const symbolDie = (x, y, rotate, name, ink) =>
  at(
    x,
    y,
    { rotate },
    rect(-25, -21, 50, 51, 11, '#A8987A'),
    rect(-25, -25, 50, 50, 11, lit('#FFFFFF', '#F3E9D4')),
    icon(`game:${name}`, 0, 0, 36, ink),
  );

const cloth = at(
  0,
  -14,
  { rotate: -8 },
  rect(-62, -40, 124, 80, 6, { fill: emerald.deep, stroke: GOLD, strokeWidth: 2 }),
  [3, 6, 9, 12, 2, 5, 8, 11, 1, 4, 7, 10].map((number, i) => {
    const [x, y] = [-58 + (i % 4) * 29, -36 + Math.floor(i / 4) * 24];
    const fill = [1, 3, 5, 7, 9, 12].includes(number) ? '#D21F3C' : onyx.deep;
    return [
      rect(x, y, 29, 24, 0, { fill, stroke: GOLD, strokeWidth: 0.8 }),
      text(number, x + 14.5, y + 17.5, 15, IVORY),
    ];
  }),
);

const facingBacks = [laid('', -38, 10, -14, 0.45), laid('', 38, 10, 14, 0.45)];

// Each is its title's lines, its jewel and its art, drawn around the middle of the arch.
const TILES = {
  'point-rummy': [
    ['Point', 'Rummy'],
    emerald,
    fan(['rsj', 'rsq', 'rsk'], 0, 2, 0.57, { spread: 15, gap: 27 }),
  ],
  'teen-patti': [
    ['Teen', 'Patti'],
    ruby,
    fan(['bla', 'rpa', 'bpa'], 0, 14, 0.5, { spread: 17, gap: 27 }),
    gilded('game:queen-crown', 0, -43, 46),
  ],
  'pool-rummy': [
    ['Pool', 'Rummy'],
    peacock,
    fan(['bp8', 'bp9', 'bp10'], 0, -8, 0.55, { gap: 27 }),
    stack(100, 4, 44, 42, 0.6),
    stack(1000, 3, -44, 42, 0.6),
    stack(500, 2, 0, 46, 0.6),
  ],
  'dragon-tiger': [['Dragon', 'Tiger'], sapphire, dragon(-30, -14, 74), tiger(31, 22, 72)],
  'deal-rummy': [['Deal', 'Rummy'], amethyst, facingBacks, icon('noto:trophy', 0, 0, 92)],
  'andar-bahar': [['Andar', 'Bahar'], amber, facingBacks, laid('rp7', 0, 0, 0, 0.66)],
  baccarat: [
    ['Baccarat'],
    rose,
    fan(['bpk', 'rs9'], 14, -2, 0.6, { gap: 30 }),
    stack(5000, 5, -42, 38, 0.66),
    stack(50, 2, -10, 46, 0.6),
  ],
  'red-black': [
    ['Red &', 'Black'],
    amethyst,
    suit('spades', 26, 8, 78, 12, '#56507A', '#0F0C1C'),
    suit('hearts', -26, 2, 78, -12, '#FF6070', '#A80E28'),
  ],
  roulette: [['Roulette'], emerald, at(0, 2, {}, roulette)],
  'seven-up-down': [
    ['Seven', 'Up Down'],
    peacock,
    turned('noto:game-die', -28, 12, 72, -14),
    turned('noto:game-die', 30, -8, 64, 16),
  ],
  slots: [['Slots'], ruby, icon('noto:slot-machine', 3, -1, 114)],
  'color-prediction': [
    ['Color', 'Prediction'],
    sapphire,
    ball(0, -24, 30, amethyst, 5),
    ball(-32, 18, 31, emerald, 3),
    ball(32, 18, 31, ruby, 8),
  ],
  aviator: [
    ['Aviator'],
    ruby,
    path('M-70 56Q-20 52 4 12V56z', tint(GOLD, 0.25)),
    path('M-70 56Q-20 52 4 12', stroke(GOLD, 3)),
    turned('noto:small-airplane', 12, -6, 104, -52),
    sparkle(-46, -24, 8),
  ],
  jackpot: [
    ['Jackpot', 'Teen Patti'],
    amethyst,
    fan(['bpk', 'rsk', 'blk'], 0, -10, 0.52, { gap: 27 }),
    [-42, 42, -21, 21, 0].map((x) => icon('noto:coin', x, 38 - Math.abs(x) / 7, 36)),
  ],
  'car-roulette': [
    ['Car', 'Roulette'],
    amber,
    at(0, -6, { scale: 0.88 }, prizeWheel, gilded('game:steering-wheel', 0, -2, 56)),
    icon('noto:racing-car', 0, -4, 128),
  ],
  'animal-roulette': [
    ['Animal', 'Roulette'],
    emerald,
    at(0, 0, { scale: 0.96 }, prizeWheel),
    icon('noto:lion', 0, 0, 80),
  ],
  'head-tail': [
    ['Head &', 'Tail'],
    peacock,
    coin(28, -12, 14, text('₹', 0, 15, 42, INK)),
    coin(-26, 14, -12, icon('game:lotus', 0, -2, 44, INK)),
    sparkle(-44, -32, 8),
  ],
  'jhandi-munda': [
    ['Jhandi', 'Munda'],
    rose,
    symbolDie(0, -26, 6, 'queen-crown', '#9A6A20'),
    symbolDie(-31, 22, -14, 'flying-flag', '#C8142F'),
    symbolDie(31, 22, 12, 'spades', '#191527'),
  ],
  'andar-bahar-plus': [
    ['Andar Bahar', 'Plus'],
    sapphire,
    facingBacks,
    laid('bpq', 0, 0, 0, 0.66),
    circle(36, -36, 17, { fill: GILT, stroke: INK }),
    icon('ph:plus-bold', 36, -36, 22, INK),
  ],
  'color-rooms': [
    ['Color', 'Rooms'],
    amber,
    icon('noto:stopwatch', 0, -14, 88),
    ball(-42, 26, 21, emerald, 1),
    ball(42, 26, 21, ruby, 3),
    ball(0, 34, 21, amethyst, 5),
  ],
  'roulette-flat': [
    ['Classic', 'Roulette'],
    amethyst,
    cloth,
    at(32, 26, { scale: 0.5 }, roulette),
    stack(100, 4, -38, 42, 0.6),
  ],
};

function lettering(lines) {
  const last = lines.at(-1);
  const size = last.length > 8 ? 21 : 26;
  return lines.length === 1
    ? title(last, 86, 184, size)
    : [title(lines[0], 86, 167, 19), title(last, 86, 194, size)];
}

function tile([lines, { light, deep, dark }, ...art]) {
  const outline = (style) => rect(1, 1, 170, 208, 16, style);
  const niche = `${arch(11, 8, 150, 170)}z`;
  return picture(
    224,
    274,
    at(
      0,
      0,
      { scale: SPARE },
      outline(lit(deep, dark)),
      outline(lattice(16, GOLD, 0.16)),
      path(niche, { fill: lit(light, deep, dark), stroke: GOLD, strokeWidth: 1.2, strokeOpacity: 0.8 }),
      clipped(path(niche, '#000'), rays(86, 88, 96, '#fff', 0.3)),
      clipped(
        outline('#000'),
        rect(
          0,
          112,
          172,
          98,
          0,
          vertical([
            [0, dark, 0],
            [0.42, dark],
          ]),
        ),
      ),
      at(86, 86, {}, art),
      lettering(lines),
      outline(stroke(METAL, 2)),
    ),
  );
}

export const tiles = Object.fromEntries(Object.entries(TILES).map(([name, game]) => [name, tile(game)]));
