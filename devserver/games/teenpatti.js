import { CardRoom, OVER, PLAYING, Table } from '../lib/card_room.js';
import { DECK, HANDS, threeCardHand } from '../lib/cards.js';
import { Refusal } from '../lib/router.js';

const SEATS = 5;
const MOST_BLINDS = 4;
const SESSION = ['user_id', 'token'];
const KINDS = [2, 5, 10, 25, 50].map((boot, i) => ({
  id: String(i + 1),
  boot_value: boot.toFixed(2),
  min_amount: String(boot * 20),
  pot_limit: String(boot * 128),
  maximum_blind: String(MOST_BLINDS),
  online_members: String(362 - 59 * i),
}));

// For `force teenpatti WORD`: the hands of some seats, the player's first, and the opponents make these moves.
// With `win` the player holds three aces. With `lose` the player beats the one who asks for a side show and
// loses the show to the last opponent.
const ACES = ['RPA', 'BPA', 'RSA'];
const FORCED = {
  win: [ACES],
  lose: [['RPK', 'BLK', 'RS4'], undefined, ['RP2', 'BL3', 'RS5'], undefined, ACES],
};
const SCRIPTS = [['stake', 'pack'], ['stake', 'ask'], ['stake', 'pack'], ['stake']];

const strength = (seat) => threeCardHand(seat.cards).strength;
const cardsOf = ({ id, cards: [card1, card2, card3] }) => ({ user_id: id, card1, card2, card3 });
const flag = (on) => (on ? '1' : '0');

class TeenPattiTable extends Table {
  players = [];
  log = [];
  #asks = 0;

  constructor(room, player, kind) {
    super(room, player, SEATS);
    this.kind = kind;
  }

  get #alive() {
    return this.players.filter((seat) => !seat.packed);
  }

  #price = (seat) => this.stake * (seat.seen ? 2 : 1);

  status() {
    const { me, request } = this;
    const shown = (seat) => this.state === OVER && (seat === me || (!seat.packed && this.#alive.length > 1));
    const compared = (seat) =>
      request?.accepted && [request.from, request.to].includes(me) ? [cardsOf(seat)] : [];
    return {
      table_detail: this.kind,
      table_amount: String(this.stake ? this.#price(me) : this.kind.boot_value),
      game_log: this.log,
      all_users: this.users(),
      game_users: this.players.map((seat) => ({
        user_id: seat.id,
        name: seat.name,
        profile_pic: seat.avatar,
        packed: flag(seat.packed),
        seen: flag(seat.seen),
        ...(shown(seat) && cardsOf(seat)),
      })),
      game_amount: String(this.pot ?? 0),
      cards: me.seen ? [cardsOf(me)] : [],
      slide_show: request
        ? [{ id: request.id, user_id: request.from.id, prev_id: request.to.id, name: request.from.name }]
        : [],
      slide_show_from_cards: compared(request?.from),
      slide_show_to_cards: compared(request?.to),
      winner_user_id: this.winner?.id ?? '',
    };
  }

  'start-game'() {
    if (this.state !== PLAYING) this.#deal();
    return { game_id: Number(this.gameId) };
  }

  'see-card'() {
    if (this.state === PLAYING) this.me.seen = true;
  }

  chaal({ plus }) {
    this.requireTurn();
    this.#stake(this.me, plus === '1');
    this.#passTurn(this.me);
  }

  'pack-game'() {
    this.requireTurn();
    this.#pack(this.me);
  }

  'show-game'() {
    this.requireTurn();
    if (this.#alive.length > 2) throw new Refusal('A show needs two players');
    this.#show(this.me);
  }

  // The app names the player before it even if they have packed; the request goes to the nearest who has not.
  'slide-show'() {
    this.requireTurn();
    if (this.#alive.length < 3) throw new Refusal('A side show needs three players');
    this.#ask(this.me);
  }

  'do-slide-show'({ slide_id, type }) {
    const { request } = this;
    if (request?.id !== slide_id || request.to !== this.me || !request.open)
      throw new Refusal('Nobody is asking you');
    this.#answer(type === '1');
  }

  abandon() {
    if (this.state !== PLAYING) return;
    this.me.packed = true;
    this.#finish();
  }

  #deal() {
    const boot = Number(this.kind.boot_value);
    if (Number(this.player.wallet) < boot) throw new Refusal(`Required Minimum ${boot} Coins to Play`);
    const forced = FORCED[this.room.takeForced()];
    const taken = forced?.flat().filter(Boolean) ?? [];
    const pack = this.random.shuffled(DECK.filter((card) => !taken.includes(card)));
    Object.assign(this, {
      state: PLAYING,
      gameId: String(this.room.nextGame++),
      stake: boot,
      pot: 0,
      winner: undefined,
      request: undefined,
      players: this.seats,
    });
    this.seats.forEach((seat, i) => {
      const cards = forced?.[i] ?? pack.splice(0, 3);
      Object.assign(seat, {
        cards,
        script: forced && SCRIPTS[i - 1],
        packed: false,
        seen: false,
        turns: 0,
        staked: 0,
      });
      this.#put(seat, boot);
    });
    // The boots are one entry, and nobody's move.
    this.log = [{ user_id: '0', plus: '0', seen: '0', amount: String(this.pot) }];
    this.#giveTurn(this.me);
  }

  #put(seat, amount) {
    this.pay(seat, -amount);
    seat.staked += amount;
    this.pot += amount;
  }

  #stake(seat, doubled = false) {
    const amount = this.#price(seat) * (doubled ? 2 : 1);
    this.#put(seat, amount);
    if (doubled) this.stake *= 2;
    this.log.unshift({
      user_id: seat.id,
      plus: flag(doubled),
      seen: flag(seat.seen),
      amount: String(amount),
    });
    if (++seat.turns >= MOST_BLINDS) seat.seen = true;
  }

  #giveTurn(seat) {
    this.turn = seat;
    this.timeTurn(seat, 2, () => (seat === this.me ? this.#pack(seat) : this.#play(seat)));
    this.trigger();
  }

  #passTurn(seat) {
    if (this.#alive.length === 1 || this.pot >= this.kind.pot_limit) return this.#finish();
    this.#giveTurn(this.neighbour(this.players, seat));
  }

  #pack(seat) {
    seat.packed = true;
    this.#passTurn(seat);
  }

  #play(seat) {
    seat.seen ||= seat.turns > 0 && (Boolean(seat.script) || this.random.next() < 0.6);
    const move = seat.script ? (seat.script[seat.turns] ?? 'stake') : this.#choose(seat);
    if (move === 'pack') return this.#pack(seat);
    if (move === 'ask') return this.#alive.length > 2 ? this.#ask(seat) : this.#show(seat);
    this.#stake(seat, move === 'double');
    this.#passTurn(seat);
  }

  #choose(seat) {
    if (!seat.seen) return 'stake';
    const { kind } = threeCardHand(seat.cards);
    const chance = this.random.next();
    if (kind === HANDS.high && chance < 0.5) return 'pack';
    if (kind > HANDS.pair && chance < 0.3) return 'double';
    return seat.turns > 1 && chance > 0.6 ? 'ask' : 'stake';
  }

  #ask(from) {
    this.#stake(from);
    const to = this.neighbour(this.players, from, -1);
    this.request = { id: String(++this.#asks), from, to, open: true };
    this.turn = undefined;
    if (from !== this.me) this.emit('slide-show', JSON.stringify({ message: 'Success', code: 200 }));
    this.timeTurn(to, 2, () => {
      this.#answer(to !== this.me && (Boolean(to.script) || this.random.next() < 0.7));
      if (to === this.me) this.request = undefined;
    });
    this.trigger();
  }

  // On equal hands the one who asked loses.
  #answer(accepted) {
    const { from, to } = Object.assign(this.request, { accepted, open: false });
    if (accepted) {
      from.seen = to.seen = true;
      (strength(from) > strength(to) ? to : from).packed = true;
    }
    this.#passTurn(from);
  }

  #show(seat) {
    this.#stake(seat);
    this.#finish(seat);
  }

  #finish(asker) {
    this.stop();
    const [winner] = this.#alive.sort((a, b) => strength(b) - strength(a) || (a === asker) - (b === asker));
    Object.assign(this, { state: OVER, winner, turn: undefined });
    this.pay(winner, this.pot);
    this.player.played('teenpatti', {
      roundId: this.gameId,
      bet: '',
      amount: this.me.staked,
      won: winner === this.me ? this.pot : 0,
    });
    this.trigger();
  }
}

export default (server) => {
  const room = new CardRoom(server, {
    name: 'teenpatti',
    title: 'Teen Patti',
    timerEvent: 'timer',
    status: '/api/game/status',
    encoding: 'urlencoded',
    events: {
      'get-table': [...SESSION, 'boot_value'],
      'leave-table': ['Id', ...SESSION, 'no_of_players', 'tournament_id', 'boot_value'],
      'see-card': SESSION,
      'show-game': SESSION,
      chaal: ['user_id', 'plus', 'bot', 'token'],
      'pack-game': [...SESSION, 'timeout'],
      'slide-show': ['user_id', 'prev_user_id', 'token'],
      'do-slide-show': [...SESSION, 'slide_id', 'type'],
    },
    open(_, player, { boot_value }) {
      const kind = KINDS.find((each) => Number(each.boot_value) === Number(boot_value));
      if (!kind) throw new Error(`no table with a boot of ${boot_value}`);
      if (Number(player.wallet) < kind.min_amount)
        throw new Refusal(`Required Minimum ${kind.min_amount} Coins to Play`);
      return new TeenPattiTable(room, player, kind);
    },
  });

  // The player's connection ends, as if the link had been lost for good; the table keeps the seat.
  server.command('disconnect teenpatti', () => {
    const table = room.tableOf(server.players.current);
    if (!table) throw new Error('the player is at no Teen Patti table');
    table.socket.disconnect();
  });

  server.web.post(
    '/api/game/get_table_master',
    { fields: ['user_id', 'no_of_players', 'token'], encoding: 'urlencoded' },
    (_, player) =>
      room.tableOf(player) ? { message: 'You are Already On Table', code: 205 } : { table_data: KINDS },
  );
};
