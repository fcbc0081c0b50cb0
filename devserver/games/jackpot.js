import { DECK, HANDS, threeCardHand } from '../lib/cards.js';
import { LiveRound, staked } from '../lib/live_round.js';

// By bet code. `others` is what players elsewhere add to the class with each second of betting.
const CLASSES = {
  1: { hand: HANDS.set, member: 'set_amount', odds: 200, others: 60 },
  2: { hand: HANDS.pureSequence, member: 'pure_sequence_amount', odds: 200, others: 90 },
  3: { hand: HANDS.sequence, member: 'sequence_amount', odds: 25, others: 210 },
  4: { hand: HANDS.color, member: 'color_amount', odds: 15, others: 340 },
  5: { hand: HANDS.pair, member: 'pair_amount', odds: 5, others: 580 },
  6: { hand: HANDS.high, member: 'high_card_amount', odds: 1.3, others: 870 },
};
const BETTING = 15;

export default (server) =>
  new LiveRound(server, {
    name: 'jackpot',
    title: 'Jackpot Teen Patti',
    placeBet: { path: '//api/jackpot/place_bet' },
    getResult: { path: '//api/jackpot/get_result' },
    bets: Object.keys(CLASSES),
    betting: BETTING,
    pause: 12,
    timerFirst: true,

    draw(random) {
      const cards = random.shuffled(DECK).slice(0, 3);
      const { kind } = threeCardHand(cards);
      return { cards, winning: Object.keys(CLASSES).find((code) => CLASSES[code].hand === kind) };
    },

    pays: (bet, { winning }) => (bet === winning ? CLASSES[bet].odds : 0),

    extras: (round) =>
      Object.fromEntries(
        Object.entries(CLASSES).map(([bet, { member, others }]) => [
          member,
          String(staked(round, bet) + others * (BETTING - round.left)),
        ]),
      ),
  });
