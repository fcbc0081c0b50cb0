import { LiveRound } from '../lib/live_round.js';
import { ringRules } from '../lib/ring_rules.js';

export default (server) =>
  new LiveRound(server, {
    name: 'car_roulette',
    title: 'Car Roulette',
    placeBet: { path: '/api/CarRoulette/place_bet' },
    getResult: { path: '/api/CarRoulette/get_result' },
    pause: 13,
    ...ringRules([5, 5, 5, 5, 10, 15, 25, 40]),
  });
