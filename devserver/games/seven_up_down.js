import { LiveRound } from '../lib/live_round.js';

const [DOWN, UP, SEVEN] = ['0', '1', '2'];

export default (server) =>
  new LiveRound(server, {
    name: 'seven_up_down',
    title: 'Seven Up Down',
    timerRequest: null,
    placeBet: { path: '/api/SevenUp/place_bet' },
    getResult: { path: '//api/SevenUp/get_result' },
    bets: [DOWN, UP, SEVEN],
    pause: 9,

    draw(random) {
      const sum = random.between(1, 6) + random.between(1, 6);
      return { cards: [sum], winning: sum < 7 ? DOWN : sum > 7 ? UP : SEVEN };
    },

    pays: (bet, { winning }) => (bet !== winning ? 0 : bet === SEVEN ? 5 : 2),
  });
