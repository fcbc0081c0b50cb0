import { LiveRound, staked } from '../lib/live_round.js';
import { Refusal } from '../lib/router.js';

const NUMBERS = [...'0123456789'];
const [GREEN, VIOLET, RED, BIG, SMALL] = ['10', '11', '12', '15', '16'];

// The landscape table plays in the first room too.
const ROOMS = [
  { name: 'color_prediction', prefix: 'ColorPrediction', betting: 30 },
  { name: 'color_prediction_1min', prefix: 'ColorPrediction1Min', betting: 60 },
  { name: 'color_prediction_3min', prefix: 'ColorPrediction3Min', betting: 180 },
  { name: 'color_prediction_5min', prefix: 'ColorPrediction5Min', betting: 300 },
];

// 0 is red and violet, 5 green and violet; the shared colour pays less.
function pays(bet, { winning }) {
  const number = Number(winning);
  const violet = number % 5 === 0;
  const colour = number % 2 === 0 ? RED : GREEN;
  if (bet === winning) return 9;
  if (bet === VIOLET) return violet ? 4.5 : 0;
  if (bet === colour) return violet ? 1.5 : 2;
  return bet === (number > 4 ? BIG : SMALL) ? 2 : 0;
}

// A socket carries no login, so these are the stakes of whoever signed in last.
function ownStakes(round, player) {
  const on = (code) => staked(round, code, player);
  return {
    ...Object.fromEntries([...NUMBERS, GREEN, VIOLET, RED].map((code) => [`my_bet_${code}`, on(code)])),
    my_bet_big: on(BIG),
    my_bet_small: on(SMALL),
  };
}

const betRows = (player, name) =>
  player.plays
    .map((play, index) => ({ ...play, id: String(70001 + index) }))
    .filter((play) => play.game === name)
    .reverse()
    .map(({ id, roundId, bet, amount, won, winning, date }) => ({
      id,
      color_prediction_id: roundId,
      user_id: player.id,
      bet,
      winning,
      amount: amount.toFixed(2),
      winning_amount: won.toFixed(2),
      user_amount: won.toFixed(2),
      comission_amount: '0.00',
      added_date: date,
      status: '1',
    }));

function openRoom(server, { name, prefix, betting }) {
  const path = (route) => `/api/${prefix}/${route}`;
  const room = new LiveRound(server, {
    name,
    title: 'Color Prediction',
    placeBet: { path: path('place_bet'), encoding: 'json', host: 'socketHost' },
    getResult: { path: path('get_result'), encoding: 'urlencoded', host: 'socketHost' },
    bets: [...NUMBERS, GREEN, VIOLET, RED, BIG, SMALL],
    betting,
    pause: 11,
    draw: (random) => ({ winning: random.pick(NUMBERS) }),
    pays,
    extras: (round) => ownStakes(round, server.players.current),
  });

  const form = (route) => ({ path: path(route), encoding: 'urlencoded' });
  room.route(form('GameHistory'), [], () => ({ last_winning: room.history }));
  room.route(form('myHistory'), [], (_, player) => ({ game_data: betRows(player, name) }));
  server.web.post(
    path('get_bet_details'),
    { fields: ['user_id', 'bet_id'], encoding: 'urlencoded', session: false },
    ({ user_id, bet_id }) => {
      const player = server.players.all.find(({ id }) => id === user_id);
      const bet_id_details = player && betRows(player, name).find(({ id }) => id === bet_id);
      if (!bet_id_details) throw new Refusal('No such bet');
      return { bet_id_details };
    },
  );
  // Moves the clock of a held round: `clock color_prediction 5`.
  server.command(`clock ${name}`, (seconds) => void (room.round.left = Number(seconds)));
}

export default (server) => ROOMS.forEach((room) => openRoom(server, room));
