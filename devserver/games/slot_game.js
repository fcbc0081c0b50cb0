import { LiveRound } from '../lib/live_round.js';

const STRIP = [...'AAAABBBCC***W'];
// Rows from the top, for each reel.
const PAYLINES = [
  [1, 1, 1, 1, 1],
  [0, 0, 0, 0, 0],
  [2, 2, 2, 2, 2],
  [0, 1, 2, 1, 0],
  [2, 1, 0, 1, 2],
];
// Times the stake, by the length of a run from the left.
const PAYTABLE = { C: { 3: 2, 4: 4, 5: 12 }, B: { 3: 1, 4: 2, 5: 5 }, A: { 3: 1, 4: 1, 5: 2 } };

function winningOn(rows, grid) {
  const symbols = rows.map((row, reel) => grid[row * 5 + reel]);
  const wins = Object.entries(PAYTABLE).map(([symbol, pays]) => {
    const run = [...symbols, ''].findIndex((shown) => shown !== symbol && shown !== 'W');
    return { symbol, multiply: pays[run] ?? 0 };
  });
  return wins.reduce((best, win) => (win.multiply > best.multiply ? win : best));
}

// A live round with one thing to bet on, so its requests name none.
class SlotRound extends LiveRound {
  route(call, fields, handler) {
    super.route(
      call,
      fields.filter((name) => name !== 'bet'),
      (sent, player) => handler({ ...sent, bet: 'spin' }, player),
    );
  }
}

export default (server) =>
  new SlotRound(server, {
    name: 'slot_game',
    title: 'Slots',
    placeBet: { path: '/api/slotgame/place_bet', encoding: 'urlencoded', host: 'socketHost' },
    getResult: { path: '/api/slotgame/get_result', encoding: 'urlencoded', host: 'socketHost' },
    timerRequest: null,
    bets: ['spin'],
    pause: 13,

    // `winning` is the whole round's multiple.
    draw(random) {
      const reel_grid = Array.from({ length: 15 }, () => random.pick(STRIP));
      const winnings = PAYLINES.map((rows, i) => ({ payline: i + 1, ...winningOn(rows, reel_grid) })).filter(
        ({ multiply }) => multiply > 0,
      );
      return {
        reel_grid,
        winnings,
        winning: String(winnings.reduce((sum, { multiply }) => sum + multiply, 0)),
      };
    },

    pays: (_, { winning }) => Number(winning),
  });
