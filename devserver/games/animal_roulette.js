import { LiveRound } from '../lib/live_round.js';
import { ringRules } from '../lib/ring_rules.js';

export default (server) =>
  new LiveRound(server, {
    name: 'animal_roulette',
    title: 'Animal Roulette',
    placeBet: { path: '//api/AnimalRoulette/place_bet' },
    getResult: { path: '//api/AnimalRoulette/get_result' },
    pause: 12,
    ...ringRules([5, 5, 5, 5, 10, 15, 25, 40]),
  });
