import { dealToJoker } from '../lib/cards.js';
import { LiveRound } from '../lib/live_round.js';

const [ANDAR, BAHAR] = ['0', '1'];

export default (server) =>
  new LiveRound(server, {
    name: 'ander_bahar',
    title: 'Andar Bahar',
    placeBet: { path: '/api/AnderBahar/place_bet', encoding: 'json', host: 'socketHost' },
    getResult: { path: '//api/AnderBahar/get_result' },
    bets: [ANDAR, BAHAR],
    pause: ({ cards }) => 9 + cards.length / 4,

    // `dealt` lets a tour force a deal of some length.
    draw(random) {
      const { joker, cards, andarWins } = dealToJoker(random);
      return { cards, main_card: joker, winning: andarWins ? ANDAR : BAHAR, dealt: String(cards.length) };
    },

    visible: ({ main_card }) => ({ main_card }),
    // Andar gets the first card, and so wins a little more often.
    pays: (bet, { winning }) => (bet !== winning ? 0 : bet === ANDAR ? 1.9 : 2),
  });
