import { LiveRound, staked } from '../lib/live_round.js';

const [HEAD, TAIL] = ['0', '1'];

export default (server) =>
  new LiveRound(server, {
    name: 'head_tail',
    title: 'Head & Tail',
    placeBet: { path: '//api/HeadTail/place_bet' },
    getResult: { path: '//api/HeadTail/get_result' },
    bets: [HEAD, TAIL],
    pause: 11,
    draw: (random) => ({ winning: random.pick([HEAD, TAIL]) }),
    pays: (bet, { winning }) => (bet === winning ? 1.95 : 0),

    // A socket carries no login, so these are the stakes of whoever signed in last.
    extras: (round) => ({
      my_head_bet: String(staked(round, HEAD, server.players.current)),
      my_tail_bet: String(staked(round, TAIL, server.players.current)),
    }),
  });
