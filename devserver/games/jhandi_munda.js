import { LiveRound } from '../lib/live_round.js';

// Heart, spade, diamond, club, face and flag.
const SYMBOLS = [...'123456'];

const showing = (cards, symbol) => cards.filter((card) => card === symbol).length;

export default (server) =>
  new LiveRound(server, {
    name: 'jhandi_munda',
    title: 'Jhandi Munda',
    placeBet: { path: '//api/JhandiMunda/place_bet' },
    getResult: { path: '//api/JhandiMunda/get_result' },
    bets: SYMBOLS,
    pause: 12,

    // The round goes by the name of its most frequent symbol; `matches` is how many dice show that one.
    draw(random) {
      const cards = SYMBOLS.map(() => random.pick(SYMBOLS));
      const [winning] = [...cards].sort((a, b) => showing(cards, b) - showing(cards, a));
      return { cards, winning, matches: String(showing(cards, winning)) };
    },

    // From two dice on, a symbol wins its stake once for each.
    pays: (bet, { cards }) => (showing(cards, bet) >= 2 ? showing(cards, bet) + 1 : 0),
  });
