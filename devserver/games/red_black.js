import { DECK, HANDS, isRed, threeCardHand } from '../lib/cards.js';
import { LiveRound } from '../lib/live_round.js';

const [RED, BLACK] = ['1', '2'];
// By bet code: the hand and what it pays.
const RULES = {
  3: [HANDS.pair, 3.5],
  4: [HANDS.color, 10],
  5: [HANDS.sequence, 15],
  6: [HANDS.pureSequence, 100],
  7: [HANDS.set, 100],
};

export default (server) =>
  new LiveRound(server, {
    name: 'red_black',
    title: 'Red & Black',
    placeBet: { path: '//api/RedBlack/place_bet' },
    getResult: { path: '//api/RedBlack/get_result' },
    bets: [RED, BLACK, ...Object.keys(RULES)],
    pause: 12,

    // The colour of the round is that of two of its three cards.
    draw(random) {
      const cards = random.shuffled(DECK).slice(0, 3);
      const winning = cards.filter(isRed).length >= 2 ? RED : BLACK;
      return { cards, winning, winning_rule: String(threeCardHand(cards).kind) };
    },

    pays(bet, { winning, winning_rule }) {
      const [hand, odds] = RULES[bet] ?? [];
      return bet === winning ? 1.95 : hand === Number(winning_rule) ? odds : 0;
    },
  });
