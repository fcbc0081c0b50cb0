// Playing cards, 104 by 146 around the origin, named by their card codes.
import { lattice, shadow } from './decor.js';
import { gilded, icon } from './icons.js';
import { GOLD, METAL } from './palette.js';
import { at, circle, fade, radial, rect, stroke, text } from './svg.js';

const RED = '#C8142F';
const BLACK = '#191527';

export const SUITS = {
  rs: { pip: 'game:hearts', ink: RED },
  rp: { pip: 'game:diamonds', ink: RED },
  bp: { pip: 'game:spades', ink: BLACK },
  bl: { pip: 'game:clubs', ink: BLACK },
};
const RANKS = ['a', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'j', 'q', 'k'];
const COURTS = { j: 'game:chess-knight', q: 'game:chess-queen', k: 'game:chess-king' };
const JOKER_INKS = { jkr1: RED, jkr2: '#52209A' };

export const CARD_CODES = [
  ...Object.keys(SUITS).flatMap((suit) => RANKS.map((rank) => suit + rank)),
  ...Object.keys(JOKER_INKS),
];

export const cardShape = (style) => rect(-52, -73, 104, 146, 10, style);

export const blank = () => [
  shadow(-53, -71, 104, 146, 10, 3, 0.45),
  cardShape({ fill: fade('#FFFFFF', '#F3E9D4'), stroke: '#BFB298' }),
];

export const back = () => [
  blank(),
  rect(
    -47,
    -68,
    94,
    136,
    6,
    radial(
      [
        [0, '#6A35B8'],
        [1, '#26105A'],
      ],
      0.5,
      0.5,
      0.7,
    ),
  ),
  rect(-42, -63, 84, 126, 3, lattice(14, GOLD, 0.4)),
  rect(-42, -63, 84, 126, 3, stroke(GOLD, 1.3)),
  circle(0, 0, 27, { fill: '#26105A', stroke: METAL, strokeWidth: 3 }),
  gilded('game:lotus', 0, -2, 36),
];

// What still shows when the next card covers this one.
export function index(code) {
  if (code in JOKER_INKS)
    // Short enough to leave the corner below it to the joker badge.
    return [...'JOKER'].map((letter, i) => text(letter, -33, -52 + i * 19, 21, JOKER_INKS[code]));
  const { pip, ink } = SUITS[code.slice(0, 2)];
  const rank = code.slice(2).toUpperCase();
  return [
    rank === '10' ? text(rank, -23, -35, 38, ink) : text(rank, -27, -35, 40, ink),
    icon(pip, -27, -12, 30, ink),
  ];
}

export function figure(code) {
  const suit = SUITS[code.slice(0, 2)];
  const emblem = suit ? COURTS[code.slice(2)] : 'game:jester-hat';
  if (!emblem) return icon(suit.pip, 18, 38, 56, suit.ink);
  return [icon(emblem, 17, 38, 58, '#C8942F'), icon(emblem, 15.5, 36.5, 58, suit?.ink ?? JOKER_INKS[code])];
}

export const card = (code, covered = false) =>
  code ? [blank(), index(code), !covered && figure(code)] : back();

export const fan = (codes, x, y, scale, { spread = 16, gap = 26 } = {}) =>
  codes.map((code, i) => {
    const offset = i - (codes.length - 1) / 2;
    return at(
      x + offset * gap,
      y + offset * offset * gap * 0.15,
      { rotate: offset * spread, scale },
      card(code, i < codes.length - 1),
    );
  });

// A hand of each three-card class.
export const SAMPLE_HANDS = {
  high: ['bp4', 'rp9', 'blk'],
  pair: ['bl5', 'bpq', 'rsq'],
  color: ['rs3', 'rs8', 'rsk'],
  sequence: ['bl7', 'rp8', 'bp9'],
  pureSequence: ['bpj', 'bpq', 'bpk'],
  set: ['rpa', 'bpa', 'rsa'],
};
