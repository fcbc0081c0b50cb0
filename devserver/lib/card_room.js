import { BOTS } from './players.js';
import { Refusal } from './router.js';

const TURN_SECONDS = 30;
const SESSION = ['user_id', 'token'];
export const [WAITING, PLAYING, OVER] = [0, 1, 2];

// One player's table, filled up with opponents. A game adds its moves, its `status()` and its `abandon()`.
export class Table {
  #timer;
  state = WAITING;
  gameId = '';
  // The seat whose turn it is.
  turn;

  constructor(room, player, seatCount, opponents = seatCount - 1) {
    Object.assign(this, { room, server: room.server, random: room.random, player, seatCount });
    this.id = String(room.nextTable++);
    this.me = { id: player.id, name: player.name, avatar: player.profile_pic };
    this.seats = [this.me, ...BOTS.slice(0, opponents).map((bot) => ({ ...bot, coin: Number(bot.coin) }))];
  }

  emit(event, text) {
    this.socket?.emit(event, text);
  }

  trigger() {
    this.emit('trigger', this.gameId || 'call_status');
  }

  pay(seat, amount) {
    if (seat !== this.me) seat.coin += amount;
    else if (amount !== 0) this.player.book(amount, this.room.game.title, this.gameId);
  }

  users() {
    return Array.from({ length: this.seatCount }, (_, i) => {
      const seat = this.seats[i];
      if (!seat) return { table_id: this.id, user_id: '0' };
      const wallet = seat === this.me ? this.player.wallet : seat.coin.toFixed(2);
      return {
        table_id: this.id,
        user_id: seat.id,
        name: seat.name,
        profile_pic: seat.avatar,
        wallet,
        user_type: seat === this.me ? '0' : '1',
      };
    });
  }

  // The next seat that is still in the game, in either direction.
  neighbour(players, seat, step = 1) {
    const next = players.at((players.indexOf(seat) + step) % players.length);
    return next.packed ? this.neighbour(players, next, step) : next;
  }

  // The table has one clock: a countdown replaces the one that runs. One that `waits` stands still while the
  // room is held.
  countDown(seconds, { after = seconds, waits = false }, action) {
    this.stop();
    const tick = (left) => {
      if (seconds - left >= after) return action();
      this.emit(this.room.game.timerEvent, String(left));
      const held = waits && this.room.held && seconds - left >= Math.min(after - 1, 8);
      this.#timer = this.server.after(1, () => tick(held ? left : left - 1));
    };
    this.expire = action;
    tick(seconds);
  }

  // An opponent acts after `thinking` seconds; the player's time runs out.
  timeTurn(seat, thinking, action) {
    this.countDown(TURN_SECONDS, seat === this.me ? { waits: true } : { after: thinking }, action);
  }

  stop() {
    clearTimeout(this.#timer);
  }

  requireTurn() {
    if (this.state !== PLAYING || this.turn !== this.me) throw new Refusal('Please wait for your turn');
  }
}

// The namespace and status route of a game that is played at tables. A game gives:
//   name, title, timerEvent, status (the route), encoding (of its form)
//   events       the members of each event that the app may send, in order
//   open(room, player, request)   the table for a "get-table"
// An event other than that and "leave-table" goes to the table's method of its name, whose result is the reply.
// Tours steer it with `hold NAME` (the player's time never runs out), `expire NAME` (it runs out now) and
// `force NAME WORD` (how the next game is dealt).
export class CardRoom {
  #tables = new Map();
  nextTable = 7305;
  nextGame = 48213;
  held = false;
  forced;

  constructor(server, game) {
    Object.assign(this, { server, game, random: server.random(game.name) });
    server.io
      .of(`/${game.name}`)
      .on('connection', (socket) => socket.onAny((event, request) => this.#serve(socket, event, request)));
    server.web.post(
      game.status,
      { fields: ['user_id', 'table_id', 'game_id', 'token'], encoding: game.encoding },
      (_, player) => this.#status(player),
    );
    server.command(`hold ${game.name}`, () => void (this.held = true));
    server.command(`expire ${game.name}`, () => void this.tableOf(server.players.current).expire());
    server.command(`force ${game.name}`, (word) => void (this.forced = word));
  }

  tableOf = (player) => this.#tables.get(player);

  takeForced() {
    const { forced } = this;
    this.forced = undefined;
    return forced;
  }

  #status(player) {
    const table = this.tableOf(player);
    if (!table) throw new Refusal('You Are Not On Table', 403);
    return {
      table_users: table.users(),
      active_game_id: table.gameId,
      game_status: table.state,
      chaal: table.turn?.id ?? '0',
      ...table.status(),
    };
  }

  #serve(socket, event, request) {
    const answer = (reply) => socket.emit(event, JSON.stringify({ message: 'Success', code: 200, ...reply }));
    try {
      const members = Object.keys(request).join();
      const wanted = { 'start-game': SESSION, ...this.game.events }[event]?.join();
      if (members !== wanted) throw new Error(`members ${members}, not ${wanted}`);
      const player = this.server.players.authenticate(request.user_id, request.token);
      answer(this.#handle(socket, event, request, player));
      this.tableOf(player)?.trigger();
    } catch (error) {
      if (error instanceof Refusal) answer({ message: error.message, code: error.code });
      else this.server.mistake(`${event} on /${this.game.name}: ${error.stack}`);
    }
  }

  #handle(socket, event, request, player) {
    let table = this.tableOf(player);
    if (event === 'get-table') {
      table ??= this.game.open(this, player, request);
      this.#tables.set(player, Object.assign(table, { socket }));
      return { table_data: table.users() };
    }
    if (event === 'leave-table') {
      table?.abandon();
      table?.stop();
      this.#tables.delete(player);
      return {};
    }
    if (!table) throw new Refusal('You Are Not On Table', 403);
    return table[event](request);
  }
}
