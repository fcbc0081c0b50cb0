import { BOTS, timestamp } from './players.js';
import { Refusal } from './router.js';

const HISTORY = 20;

// What lies on one bet of a round: everybody's stakes, or one player's.
export const staked = (round, bet, player) =>
  round.stakes
    .filter((stake) => stake.bet === bet && (!player || stake.player === player))
    .reduce((sum, stake) => sum + stake.amount, 0);

// The round loop of every live game. A game gives its facts and its rules:
//   name        the namespace without its slash; the events are NAME_timer and NAME_status
//   title       as the statement calls it
//   placeBet, getResult   { path, encoding, host }, the last two optional
//   bets        the bet codes
//   draw(random)          the outcome: { winning, cards, ...further members of the round's row }
//   pays(bet, outcome)    what a rupee on that bet comes back as
//   betting, pause        seconds; the pause has to outlast the table's show, and may be a function of the outcome
//   visible(outcome)      members of the row that are known while betting is open
//   extras(round, socket) further members of the status
//   timerRequest          the event that the table asks with, if it is not NAME_timer; null if it never asks
//   timerFirst            for a table that opens a round only on a timer that comes before the status
// Tours steer it with `hold NAME` (stops the clock while betting is open), `release NAME` (runs out the last three
// seconds), `force NAME WINNING [MEMBER=VALUE...]` (of the open round) and `await-close NAME` (until the round that
// is open has closed).
export class LiveRound {
  history = [];
  #rounds = new Map();
  #held = false;
  #running = false;
  // The round that `release` let go, which `await-close` waits for even if it closes before being asked.
  #released;

  constructor(server, game) {
    this.server = server;
    this.game = {
      betting: 15,
      timerRequest: `${game.name}_timer`,
      visible: () => ({}),
      extras: () => ({}),
      ...game,
    };
    this.random = server.random(game.name);
    this.room = server.io.of(`/${game.name}`);
    for (let id = 48213 - HISTORY; id < 48213; id++) this.#archive(this.#open(id));
    this.#open(48213);

    this.room.on('connection', (socket) => this.#seat(socket));
    this.route(game.placeBet, ['game_id', 'bet', 'amount'], (fields, player) =>
      this.placeBet(fields, player),
    );
    this.route(game.getResult, ['game_id'], (fields, player) => this.result(fields, player));
    server.command(`hold ${game.name}`, () => void (this.#held = true));
    server.command(`release ${game.name}`, () => this.#release());
    server.command(`await-close ${game.name}`, async () => {
      const round = this.#released ?? this.round;
      this.#released = undefined;
      while (round.open) await server.wait(0.05);
    });
    server.command(`force ${game.name}`, (winning, ...more) =>
      this.#force({ winning, ...Object.fromEntries(more.map((pair) => pair.split('='))) }),
    );
  }

  route({ path, encoding, host = 'web' }, fields, handler) {
    this.server[host].post(path, { fields: ['user_id', 'token', ...fields], encoding }, handler);
  }

  placeBet({ game_id, bet, amount }, player) {
    if (!this.game.bets.includes(bet) || !/^[1-9]\d*$/.test(amount))
      throw new Error(`a bet of ${amount} on ${bet}`);
    if (game_id !== this.round.id || !this.round.open)
      throw new Refusal("Can't Place Bet, Game Has Been Ended");
    player.book(-amount, this.game.title, game_id);
    const bet_id = this.round.stakes.push({ player, bet, amount: Number(amount), won: 0 });
    return { bet_id, wallet: player.wallet };
  }

  result({ game_id }, player) {
    const round = this.#rounds.get(game_id);
    if (!round || round.open) throw new Error(`the result of round ${game_id}, which has not closed`);
    const stakes = round.stakes.filter((stake) => stake.player === player);
    const total = (key) => Number(stakes.reduce((sum, stake) => sum + stake[key], 0).toFixed(2));
    const [bet_amount, win_amount] = [total('amount'), total('won')];
    const [code, message] =
      stakes.length === 0 ? [101, 'No Bet'] : win_amount > bet_amount ? [102, 'You Win'] : [103, 'You Loss'];
    return {
      win_amount,
      bet_amount,
      diff_amount: Number(Math.abs(win_amount - bet_amount).toFixed(2)),
      wallet: player.wallet,
      message,
      code,
    };
  }

  #open(id) {
    const outcome = this.game.draw(this.random);
    this.round = {
      id: String(id),
      open: true,
      left: this.game.betting,
      outcome,
      stakes: [],
      added_date: timestamp(),
    };
    this.#rounds.set(this.round.id, this.round);
    this.#rounds.delete(String(id - 5 * HISTORY));
    return this.round;
  }

  #row({ id, open, left, outcome: { cards, ...result }, added_date }) {
    const known = open ? { winning: '', ...this.game.visible({ cards, ...result }) } : result;
    return {
      id,
      room_id: '1',
      main_card: '',
      ...known,
      status: open ? '0' : '1',
      added_date,
      time_remaining: left,
    };
  }

  #archive(round) {
    round.open = false;
    this.history = [this.#row(round), ...this.history].slice(0, HISTORY);
  }

  #status(socket) {
    const { round } = this;
    return JSON.stringify({
      bot_user: BOTS,
      message: 'Success',
      game_data: [this.#row(round)],
      game_cards: round.open ? [] : (round.outcome.cards ?? []).map((card) => ({ card: String(card) })),
      last_winning: this.history,
      ...this.game.extras(round, socket),
      code: 200,
    });
  }

  // The status first, as a rule: some tables ignore a timer until they know the round.
  #tell(socket, withTimer) {
    const events = [['status', this.#status(socket)]];
    if (withTimer) events.push(['timer', String(this.round.left)]);
    if (this.game.timerFirst) events.reverse();
    for (const [event, text] of events) socket.emit(`${this.game.name}_${event}`, text);
  }

  #seat(socket) {
    socket.onAny((event, argument) => {
      if (event !== this.game.timerRequest || argument !== event)
        this.server.mistake(`${event} on /${this.game.name}`);
    });
    this.#tell(socket, this.round.open);
    if (!this.#running) this.#run();
  }

  // Runs from the first visit on, so that a tour always meets the same round.
  async #run() {
    this.#running = true;
    const tellAll = (withTimer) => this.room.sockets.forEach((socket) => this.#tell(socket, withTimer));
    for (;;) {
      const { round } = this;
      // Several tables start their show on the status that comes while their timer reads 1, so that one is the
      // closed status, and no timer follows until the next round.
      for (await this.server.wait(1); round.left > 1; await this.server.wait(1)) {
        if (!this.#held || round.left > this.game.betting - 3) round.left--;
        tellAll(true);
      }
      this.#settle(round);
      tellAll(false);
      const { pause } = this.game;
      await this.server.wait(typeof pause === 'function' ? pause(round.outcome) : pause);
      this.#open(Number(round.id) + 1);
      tellAll(true);
    }
  }

  #settle(round) {
    this.#archive(round);
    for (const stake of round.stakes) {
      const { player, bet, amount } = stake;
      stake.won = Number((amount * this.game.pays(bet, round.outcome)).toFixed(2));
      if (stake.won > 0) player.book(stake.won, this.game.title, round.id);
      player.played(this.game.name, {
        roundId: round.id,
        bet,
        amount,
        won: stake.won,
        winning: round.outcome.winning,
      });
    }
  }

  #release() {
    this.#held = false;
    this.#released = this.round;
    if (this.round.open) this.round.left = Math.min(this.round.left, 3);
  }

  // Deals again until the rules give that result, so that the cards always agree with it.
  #force(wanted) {
    for (let tries = 0; tries < 20_000; tries++) {
      const outcome = this.game.draw(this.random);
      if (Object.entries(wanted).every(([key, value]) => outcome[key] === value))
        return void (this.round.outcome = outcome);
    }
    throw new Error(`${this.game.title} never ends in ${JSON.stringify(wanted)}`);
  }
}
