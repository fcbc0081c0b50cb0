// How the server judges rummy hands. `wild` is the rank of the game's wild card.
import { rankOf, suitOf } from '../../lib/cards.js';

export const FULL_COUNT = 80;
export const isJoker = (card, wild) => card.startsWith('JKR') || rankOf(card) === wild;
const distinct = (list) => new Set(list).size;
const value = (card, wild) =>
  isJoker(card, wild) ? 0 : rankOf(card) === 1 ? 10 : Math.min(rankOf(card), 10);
const points = (cards, wild) => cards.reduce((sum, card) => sum + value(card, wild), 0);

const fitsRun = (cards, length) =>
  distinct(cards.map(suitOf)) === 1 &&
  distinct(cards.map(rankOf)) === cards.length &&
  [1, 14].some((ace) => {
    const ranks = cards.map((card) => (rankOf(card) === 1 ? ace : rankOf(card)));
    return Math.max(...ranks) - Math.min(...ranks) < length;
  });

// "pure", "run", "set" or nothing.
function meldOf(cards, wild) {
  const naturals = cards.filter((card) => !isJoker(card, wild));
  if (cards.length < 3 || naturals.length === 0) return undefined;
  if (fitsRun(cards, cards.length)) return 'pure';
  if (fitsRun(naturals, cards.length)) return 'run';
  const alike = distinct(naturals.map(rankOf)) === 1 && distinct(naturals.map(suitOf)) === naturals.length;
  return alike && cards.length - naturals.length <= 1 ? 'set' : undefined;
}

// Without a pure sequence every card counts; without a second sequence, all but the pure one.
export function judge(groups, wild) {
  const melds = groups.map((group) => meldOf(group, wild));
  const complete =
    melds.includes('pure') && melds.filter((meld) => meld === 'pure' || meld === 'run').length > 1;
  const loose = groups.filter((_, i) => (complete ? !melds[i] : melds[i] !== 'pure')).flat();
  return { valid: complete && loose.length === 0, score: Math.min(points(loose, wild), FULL_COUNT) };
}

export function without(cards, taken) {
  const left = [...cards];
  for (const card of taken) if (left.includes(card)) left.splice(left.indexOf(card), 1);
  return left;
}

const choices = (cards, size) =>
  size === 0
    ? [[]]
    : cards.flatMap((card, i) => choices(cards.slice(i + 1), size - 1).map((rest) => [card, ...rest]));

// An opponent's way with a hand: the dearest pure sequence, then a second sequence, then whatever melds.
export function arrange(cards, wild) {
  const melds = [];
  let loose = [...cards].sort((a, b) => rankOf(a) - rankOf(b));
  for (const wanted of [['pure'], ['pure', 'run'], ...Array(4).fill(['pure', 'run', 'set'])]) {
    const [best] = [...choices(loose, 3), ...choices(loose, 4)]
      .filter((group) => wanted.includes(meldOf(group, wild)))
      .sort((a, b) => points(b, wild) - points(a, wild));
    if (!best) continue;
    melds.push(best);
    loose = without(loose, best);
  }
  for (const card of [...loose]) {
    const meld = melds.find((group) => meldOf([...group, card], wild) === meldOf(group, wild));
    if (!meld) continue;
    meld.push(card);
    loose = without(loose, [card]);
  }
  return { loose, groups: loose.length > 0 ? [...melds, loose] : melds };
}

// The loose card with the fewest neighbours, and of those the dearest.
export function worstCard(cards, wild) {
  const { loose, groups } = arrange(cards, wild);
  const near = (a, b) =>
    rankOf(a) === rankOf(b) || (suitOf(a) === suitOf(b) && Math.abs(rankOf(a) - rankOf(b)) < 3);
  const worth = (card) =>
    isJoker(card, wild) ? 999 : 20 * loose.filter((other) => near(card, other)).length - value(card, wild);
  return [...loose].sort((a, b) => worth(a) - worth(b))[0] ?? groups.find((group) => group.length > 3).at(-1);
}
