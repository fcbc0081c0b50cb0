// Card codes as the wire has them: RP diamonds, BL clubs, RS hearts, BP spades.
export const SUITS = ['RP', 'BL', 'RS', 'BP'];
export const RANKS = ['A', '2', '3', '4', '5', '6', '7', '8', '9', '10', 'J', 'Q', 'K'];
export const DECK = SUITS.flatMap((suit) => RANKS.map((rank) => suit + rank));

export const suitOf = (card) => card.slice(0, 2);
// Ace 1 to king 13.
export const rankOf = (card) => RANKS.indexOf(card.slice(2)) + 1;
export const isRed = (card) => card.startsWith('R');

export const HANDS = { high: 1, pair: 2, color: 3, sequence: 4, pureSequence: 5, set: 6 };

// A three-card hand's kind, and a strength that orders any two hands. A-K-Q is the best run and A-2-3 the next.
export function threeCardHand(cards) {
  let [top, middle, low] = cards
    .map((card) => (rankOf(card) === 1 ? 14 : rankOf(card)))
    .sort((a, b) => b - a);
  const lowAceRun = top === 14 && middle === 3 && low === 2;
  const run = lowAceRun || (top - middle === 1 && middle - low === 1);
  const flush = new Set(cards.map(suitOf)).size === 1;

  let kind = HANDS.high;
  if (top === low) kind = HANDS.set;
  else if (run) kind = flush ? HANDS.pureSequence : HANDS.sequence;
  else if (flush) kind = HANDS.color;
  else if (top === middle || middle === low) kind = HANDS.pair;

  if (kind === HANDS.pair && middle === low) [top, low] = [low, top];
  return { kind, strength: ((kind * 15 + top) * 15 + middle) * 15 + low };
}

// Andar Bahar: cards go to the two sides in turn, Andar first, until one has the joker's rank. `rest` is what
// would have come next.
export function dealToJoker(random) {
  const [joker, ...pack] = random.shuffled(DECK);
  const dealt = pack.findIndex((card) => rankOf(card) === rankOf(joker)) + 1;
  return { joker, cards: pack.slice(0, dealt), rest: pack.slice(dealt), andarWins: dealt % 2 === 1 };
}
