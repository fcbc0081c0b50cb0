import { BOTS, timestamp } from '../lib/players.js';
import { Refusal } from '../lib/router.js';

const TITLE = 'Aviator';
const COUNTDOWN = 10;
const HISTORY = 20;
// The app's flight starts a moment after this one, but its clock may tick a frame ahead.
const CLOCK_SLACK = 0.25;

const multiplierAt = ({ time, sec }, seconds) => 1 + (time - 1) * Math.min(seconds / sec, 1);
const paise = (rupees) => Number(rupees.toFixed(2));

const historyRow = ({ id, roundId, name, amount, won, date }) => ({
  id: String(id),
  dragon_tiger_id: String(roundId),
  name,
  amount: amount.toFixed(2),
  winning_amount: won.toFixed(2),
  user_amount: won.toFixed(2),
  comission_amount: '0.00',
  added_date: date,
});

// Bets always go to the coming flight, whose id is announced as soon as the one before it has taken off.
// Tours steer it with `hold aviator` (stops the countdown), `release aviator` (lets one flight start),
// `force aviator MULTIPLIER SECONDS` (of the coming flight) and `await-close aviator` (until it has taken off).
class Flights {
  #bets = new Map();
  #blasts = [];
  #held = false;
  #running = false;
  #left = COUNTDOWN;

  constructor(server) {
    this.server = server;
    this.random = server.random('aviator');
    this.room = server.io.of('/aviator');
    for (let id = 91400 - HISTORY; id < 91400; id++) this.#archive(this.#plan(id));
    this.coming = this.#plan(91400);

    const bet = (route, fields, handler) =>
      server.socketHost.post(
        `/api/aviator/${route}`,
        { fields: ['user_id', 'token', ...fields], encoding: 'json' },
        handler.bind(this),
      );
    bet('place_bet', ['game_id', 'amount'], this.#placeBet);
    bet('cancelBet', ['bet_id'], this.#cancelBet);
    bet('redeem', ['amount', 'game_id', 'bet_id'], this.#redeem);

    const list = (route, rows) =>
      server.web.post(`/api/User/${route}`, { fields: ['user_id', 'token'] }, (_, player) => {
        this.#landIfOver();
        return { game_data: rows(player) };
      });
    list('aviatorHistory', () => this.#blasts);
    list('aviator_GameHistory', () => this.landed.bets.map(historyRow).reverse());
    list('aviator_myHistory', ({ plays, name }) =>
      plays
        .filter(({ game }) => game === 'aviator')
        .map((play, index) => historyRow({ id: index + 1, name, ...play }))
        .reverse(),
    );

    this.room.on('connection', (socket) => this.#seat(socket));
    server.command('hold aviator', () => void (this.#held = true));
    // The flight that `release` let go, which `await-close` waits for even if it takes off before being asked.
    let released;
    server.command('release aviator', () => {
      released = this.coming;
      this.#left = 0;
    });
    server.command('await-close aviator', async () => {
      const flight = released ?? this.coming;
      released = undefined;
      while (this.coming === flight) await server.wait(0.05);
    });
    server.command('force aviator', (time, sec) => {
      Object.assign(this.coming, { time: Number(time), sec: Number(sec) });
    });
  }

  // A flight reaches a multiplier m with a chance of 0.97 / m.
  #plan(id) {
    const time = Math.min(Math.max(Math.floor(97 / (1 - this.random.next())) / 100, 1), 50);
    return { id, time, sec: time === 1 ? 0 : paise(1 + 9 * Math.log(time)), bets: [] };
  }

  #archive(flight) {
    const crowd = BOTS.map(({ id, name }) => {
      const amount = this.random.pick([50, 100, 200, 500, 1000]);
      const aim = this.random.between(110, 350) / 100;
      const won = aim < flight.time ? amount * aim : 0;
      return { id, roundId: flight.id, name, amount, won, date: timestamp() };
    });
    flight.bets.unshift(...crowd);
    this.landed = flight;
    const row = { id: String(flight.id), blast_time: flight.time.toFixed(2) };
    this.#blasts = [row, ...this.#blasts].slice(0, HISTORY);
  }

  #seat(socket) {
    socket.onAny((event, argument) => {
      if (event !== 'Game' || argument !== 'Game') return this.server.mistake(`${event} on /aviator`);
      socket.emit('next_game_id', String(this.coming.id));
      if (!this.#running) this.#run();
    });
  }

  async #run() {
    this.#running = true;
    for (;;) {
      for (this.#left = COUNTDOWN; this.#left > 0;) {
        this.room.emit('aviator_timer', String(this.#left));
        await this.server.wait(1);
        if (!this.#held || this.#left > COUNTDOWN - 3) this.#left--;
      }
      await this.#fly(this.coming);
    }
  }

  async #fly(flight) {
    this.coming = this.#plan(flight.id + 1);
    this.flying = { ...flight, since: this.server.now() };
    this.room.emit('Game', { time: flight.time, game_id: flight.id, sec: flight.sec });
    this.room.emit('next_game_id', String(this.coming.id));
    await this.server.wait(flight.sec);
    this.#land();
  }

  #land() {
    const flight = this.flying;
    if (!flight) return;
    this.flying = undefined;
    for (const bet of flight.bets) if (this.#bets.has(bet.id)) this.#settle(bet, 0);
    this.#archive(flight);
    this.room.emit('Blast', String(flight.time));
  }

  // The app asks for the lists as soon as its own flight is over, which may be before this side's timer has
  // come round to landing it: a request finds a flight whose time is up already landed.
  #landIfOver() {
    if (this.flying && this.server.now() - this.flying.since >= this.flying.sec) this.#land();
  }

  #settle(bet, multiplier) {
    const { player, roundId, amount } = bet;
    this.#bets.delete(bet.id);
    bet.won = paise(amount * multiplier);
    if (bet.won > 0) player.book(bet.won, TITLE, roundId);
    player.played('aviator', { roundId: String(roundId), bet: String(multiplier), amount, won: bet.won });
  }

  #openBet(id, player) {
    const bet = this.#bets.get(Number(id));
    if (bet?.player !== player) throw new Refusal('This bet is already settled');
    return bet;
  }

  #placeBet({ game_id, amount }, player) {
    if (!/^[1-9]\d*$/.test(amount)) throw new Error(`a bet of ${amount}`);
    if (Number(game_id) !== this.coming.id) return { result: { id: 0 } };
    player.book(-amount, TITLE, game_id);
    this.lastBetId = (this.lastBetId ?? 5000) + 1;
    const bet = {
      id: this.lastBetId,
      roundId: this.coming.id,
      player,
      name: player.name,
      amount: Number(amount),
      won: 0,
      date: timestamp(),
    };
    this.#bets.set(bet.id, bet);
    this.coming.bets.push(bet);
    return { result: { id: bet.id } };
  }

  #cancelBet({ bet_id }, player) {
    const bet = this.#openBet(bet_id, player);
    if (bet.roundId !== this.coming.id) throw new Refusal('The flight has already started');
    this.#bets.delete(bet.id);
    this.coming.bets = this.coming.bets.filter((other) => other !== bet);
    player.book(bet.amount, TITLE, bet.roundId);
    return { data: { wallet: Number(player.wallet) } };
  }

  #redeem({ amount, bet_id }, player) {
    this.#landIfOver();
    const bet = this.#openBet(bet_id, player);
    if (bet.roundId !== this.flying?.id) throw new Refusal('This bet is not in the air');
    const reached = multiplierAt(this.flying, this.server.now() - this.flying.since + CLOCK_SLACK);
    if (!(amount >= 1 && amount <= reached + 0.005)) throw new Refusal('The plane has not got that far');
    this.#settle(bet, Number(amount));
    return { user_winning_amt: bet.won, admin_winning_amt: 0, data: { wallet: Number(player.wallet) } };
  }
}

export default (server) => new Flights(server);
