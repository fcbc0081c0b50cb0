import { LiveRound } from '../lib/live_round.js';
import { Refusal } from '../lib/router.js';

const DOUBLE_ZERO = -1;
const RED = [1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36];
const NUMBERS = Array.from({ length: 36 }, (_, i) => i + 1);
const those = (test) => NUMBERS.filter(test);

// The numbers of each bet, from code -1 up.
const COVERS = [
  ...[DOUBLE_ZERO, 0, ...NUMBERS].map((n) => [n]),
  ...[1, 2, 3].map((dozen) => those((n) => Math.ceil(n / 12) === dozen)),
  those((n) => n <= 18),
  those((n) => n > 18),
  ...[0, 1].map((rest) => those((n) => n % 2 === rest)),
  RED,
  those((n) => !RED.includes(n)),
  ...[1, 2, 0].map((rest) => those((n) => n % 3 === rest)),
  ...those((n) => n % 3 !== 0).map((n) => [n, n + 1]),
  ...[1, 2, 3].map((n) => [0, n]),
  ...those((n) => n <= 33).map((n) => [n, n + 3]),
  [0, 1, 2],
  [0, 2, 3],
  ...those((n) => n % 3 !== 0 && n <= 32).map((n) => [n, n + 1, n + 3, n + 4]),
];

const TITLE = 'Roulette';
const form = (path) => ({ path, encoding: 'urlencoded' });
const total = (stakes) => stakes.reduce((sum, { amount }) => sum + amount, 0);

export default (server) => {
  const table = new LiveRound(server, {
    name: 'roulette',
    title: TITLE,
    placeBet: form('//api/Roulette/place_bet'),
    getResult: form('//api/roulette/get_result'),
    bets: COVERS.map((_, index) => String(index - 1)),
    betting: 25,
    pause: 22,
    timerRequest: null,
    draw: (random) => ({ winning: String(random.between(DOUBLE_ZERO, 36)) }),
    pays(bet, { winning }) {
      const numbers = COVERS[Number(bet) + 1];
      return numbers.includes(Number(winning)) ? Math.floor(37 / numbers.length) : 0;
    },
  });

  function openRound(id) {
    if (id !== table.round.id || !table.round.open) throw new Refusal('Game Has Been Ended');
    return table.round;
  }

  table.route(form('//api/Roulette/cancel_bet'), ['game_id'], ({ game_id }, player) => {
    const round = openRound(game_id);
    const own = round.stakes.filter((stake) => stake.player === player);
    if (own.length === 0) throw new Refusal('No Bet');
    round.stakes = round.stakes.filter((stake) => stake.player !== player);
    player.book(total(own), TITLE, game_id);
    return { message: 'Bets cancelled', wallet: player.wallet };
  });

  // Repeats the last round in which the player had any bets.
  table.route(form('//api/Roulette/repeat_bet'), ['game_id'], ({ game_id }, player) => {
    openRound(game_id);
    const plays = player.plays.filter(({ game }) => game === 'roulette');
    const previous = plays.filter(({ roundId }) => roundId === plays.at(-1).roundId);
    if (previous.length === 0) throw new Refusal('No Bet');
    if (total(previous) > Number(player.wallet)) throw new Refusal('Insufficient Wallet Amount');
    const bet = previous.map((play) => ({ bet: play.bet, amount: String(play.amount) }));
    for (const each of bet) table.placeBet({ game_id, ...each }, player);
    return { bet, amount: total(previous), wallet: player.wallet };
  });
};
