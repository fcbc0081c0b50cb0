import { DECK, rankOf } from '../lib/cards.js';
import { LiveRound } from '../lib/live_round.js';

const [DRAGON, TIGER, TIE] = ['0', '1', '2'];

export default (server) =>
  new LiveRound(server, {
    name: 'dragon_tiger',
    title: 'Dragon Tiger',
    placeBet: { path: '/api/DragonTiger/place_bet' },
    getResult: { path: '/api/DragonTiger/get_result', encoding: 'urlencoded' },
    bets: [DRAGON, TIGER, TIE],
    pause: 11,

    draw(random) {
      const cards = random.shuffled(DECK).slice(0, 2);
      const lead = rankOf(cards[0]) - rankOf(cards[1]);
      return { cards, winning: lead > 0 ? DRAGON : lead < 0 ? TIGER : TIE };
    },

    // A tie gives half of a side's stake back.
    pays: (bet, { winning }) => (bet === winning ? (bet === TIE ? 9 : 2) : winning === TIE ? 0.5 : 0),
  });
