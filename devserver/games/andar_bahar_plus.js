import { dealToJoker, isRed, rankOf, suitOf } from '../lib/cards.js';
import { LiveRound } from '../lib/live_round.js';

const SUIT_BETS = { RS: '17', BP: '18', RP: '19', BL: '20' };
// By bet code: the sides, the ranks 2 to ace, the colours, the suits, and A-6, 7 and 8-K.
const ODDS = [1.9, 2, ...Array(13).fill(12), 1.9, 1.9, 3.8, 3.8, 3.8, 3.8, 2, 12, 2];

// The table shows the last two cards as Andar's and Bahar's, so every turn is dealt to its end. The side bets are
// on the last card.
function draw(random) {
  const { joker, cards, rest, andarWins } = dealToJoker(random);
  if (andarWins) cards.push(rest[0]);
  const last = cards.at(-1);
  const rank = rankOf(last);
  return {
    cards,
    main_card: joker,
    winning: andarWins ? '0' : '1',
    winning_red_black: isRed(last) ? '15' : '16',
    winning_shape: SUIT_BETS[suitOf(last)],
    winning_ak: String(rank === 1 ? 14 : rank),
    winning_up_down: rank < 7 ? '21' : rank === 7 ? '22' : '23',
  };
}

export default (server) =>
  new LiveRound(server, {
    name: 'ander_bahar_plus',
    title: 'Andar Bahar Plus',
    placeBet: { path: '//api/AnderBaharPlus/place_bet', encoding: 'urlencoded' },
    getResult: { path: '//api/AnderBaharPlus/get_result', encoding: 'urlencoded' },
    bets: Object.keys(ODDS),
    pause: 13,
    timerFirst: true,
    draw,
    pays: (bet, outcome) => (Object.values(outcome).includes(bet) ? ODDS[bet] : 0),
  });
