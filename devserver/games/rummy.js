import { CardRoom } from '../lib/card_room.js';
import { Refusal } from '../lib/router.js';
import { FULL_COUNT } from './rummy/melds.js';
import { RummyTable } from './rummy/table.js';

const POOL_LIMIT = 100;
const DEALS = 2;
const SESSION = ['user_id', 'token'];
const HAND = [...SESSION, 'json'];
const POINT_TABLE = [...SESSION, 'no_of_players', 'tournament_id', 'boot_value', 'Id'];
const BY_SEATS = ['user_id', 'no_of_players', 'token'];

const kinds = (boots, more) =>
  boots.map((boot, i) => ({
    id: String(i + 1),
    boot_value: boot.toFixed(2),
    online_members: String(214 - 37 * i),
    ...more(boot),
  }));

function requireCash(player, boot) {
  if (Number(player.wallet) < boot) throw new Refusal(`Required Minimum ${Number(boot)} Coins to Play`);
}

// Pool and deal tables take the entry with the first game's end, and pay all the entries to the one who wins.
function takeEntries(table) {
  if (table.round === 2) for (const seat of table.seats) table.pay(seat, -table.kind.boot_value);
}

function closeSeries(table, winner) {
  const amount = Number(table.kind.boot_value);
  table.tableWinner = winner;
  winner.win = amount * table.seats.length;
  table.pay(winner, winner.win);
  table.player.played(table.room.game.name, { roundId: table.id, bet: '', amount, won: table.me.win });
}

const leader = (seats) => seats.reduce((best, seat) => (seat.total < best.total ? seat : best));

const series = {
  requireStake: () => {},
  abandon(table) {
    if (table.round > 1 && !table.tableWinner) closeSeries(table, leader(table.seats.slice(1)));
  },
};

const VARIANTS = [
  {
    name: 'rummy',
    title: 'Point Rummy',
    path: '/api/rummy',
    listForms: [[...SESSION, 'no_of_players'], BY_SEATS],
    tableForm: POINT_TABLE,
    kinds: kinds([0, 8, 40, 80, 400, 800], (boot) => ({ point_value: (boot / FULL_COUNT).toFixed(2) })),
    requireStake: (table) => requireCash(table.player, table.kind.boot_value),
    settle(table) {
      const { players, winner, me, kind } = table;
      for (const seat of players.filter((each) => each !== winner)) {
        seat.win = 0 - seat.score * kind.point_value;
        winner.win -= seat.win;
      }
      for (const seat of players) table.pay(seat, seat.win);
      table.player.played('rummy', {
        roundId: table.gameId,
        bet: '',
        amount: Math.max(-me.win, 0),
        won: Math.max(me.win, 0),
      });
    },
  },
  {
    ...series,
    name: 'rummy_pool',
    title: 'Pool Rummy',
    path: '/api/RummyPool',
    listForms: BY_SEATS,
    tableForm: POINT_TABLE,
    kinds: kinds([10, 25, 50, 100, 500], () => ({ pool_point: String(POOL_LIMIT + 1) })),
    settle(table) {
      takeEntries(table);
      for (const seat of table.players) seat.out = seat.total > POOL_LIMIT;
      const left = table.players.filter((seat) => !seat.out);
      if (left.length === 1 || table.me.out) closeSeries(table, leader(left));
    },
  },
  {
    ...series,
    name: 'rummy_deal',
    title: 'Deal Rummy',
    path: '/api/RummyDeal',
    listForms: SESSION,
    tableForm: ['Id', ...SESSION, 'no_of_players', 'tournament_id', 'boot_value'],
    seats: 2,
    kinds: kinds([10, 25, 50, 100, 500], () => ({})),
    settle(table) {
      takeEntries(table);
      const [mine, theirs] = table.seats.map((seat) => seat.total);
      if (table.round > DEALS && mine !== theirs) closeSeries(table, leader(table.seats));
    },
  },
];

function serve(server, variant) {
  const room = new CardRoom(server, {
    ...variant,
    timerEvent: 'rummy_timer',
    status: `${variant.path}/status`,
    events: {
      'get-table': variant.tableForm,
      'leave-table': variant.tableForm,
      'my-card': [...SESSION, 'gameid'],
      'get-card': SESSION,
      'get-drop-card': SESSION,
      'drop-card': ['card', ...HAND],
      ...Object.fromEntries(
        ['pack-game', 'declare', 'wrong-delclare', 'declare-back'].map((event) => [event, HAND]),
      ),
    },
    open(_, player, { boot_value, no_of_players }) {
      const kind = variant.kinds.find((each) => Number(each.boot_value) === Number(boot_value));
      const seats = variant.seats ?? Number(no_of_players);
      if (!kind || ![2, 6].includes(seats)) throw new Error(`no table of ${no_of_players} for ${boot_value}`);
      requireCash(player, kind.boot_value);
      return new RummyTable(room, player, seats, kind);
    },
  });

  server.web.post(
    `${variant.path}/get_table_master`,
    { fields: variant.listForms, encoding: ['multipart', 'urlencoded'] },
    (_, player) => {
      const table = room.tableOf(player);
      if (!table) return { table_data: variant.kinds };
      const no_of_players = String(table.seatCount);
      return {
        message: 'You are Already On Table',
        code: 205,
        no_of_players,
        table_data: [{ ...table.kind, no_of_players }],
      };
    },
  );
}

// The rummy lobby also lists board-game tables, which no screen of the app plays.
const LUDO_TABLES = kinds([5, 10, 50], () => ({ no_of_players: '4' }));

export default (server) => {
  VARIANTS.forEach((variant) => serve(server, variant));
  server.web.post('/api/ludo/get_table_master', { fields: BY_SEATS, encoding: ['urlencoded'] }, () => ({
    table_data: LUDO_TABLES,
  }));
};
