import { OVER, PLAYING, Table } from '../../lib/card_room.js';
import { DECK, rankOf } from '../../lib/cards.js';
import { Refusal } from '../../lib/router.js';
import { FULL_COUNT, arrange, isJoker, judge, without, worstCard } from './melds.js';

const PACKS = [...DECK, ...DECK, 'JKR1', 'JKR2'];
const [FIRST_DROP, MIDDLE_DROP] = [20, 40];

// For `force NAME win` and `force NAME lose`: a hand that is a few moves from complete, the wild card, the open
// card and the top of the closed deck. The player gets the hand, or the first opponent does.
const NEAR_WIN = 'RS9 RS10 RSJ RSQ BP4 BP5 BL7 RP2 RP3 RP4 BLK RPK BP9'.split(' ');
const STACKED = { joker: 'RS7', open: 'BL2', closed: ['BPK'] };
// For `force NAME jokers`: the player holds one printed joker, and the other is the wild card.
const JOKERS = { cards: [...NEAR_WIN.slice(0, -1), 'JKR1'], joker: 'JKR2' };

// One game after another. What a game's scores come to is the variant's `settle`.
export class RummyTable extends Table {
  players = [];
  points = [];
  round = 1;
  tableWinner;

  constructor(room, player, seatCount, kind) {
    super(room, player, seatCount);
    this.kind = kind;
    for (const seat of this.seats) seat.total = 0;
    this.countDown(4, {}, () => this.#deal());
  }

  status() {
    const row = (seat) => ({
      user_id: seat.id,
      name: seat.name,
      packed: seat.packed ? '1' : '0',
      score: String(seat.score),
      win: seat.win.toFixed(2),
      total: String(seat.total),
    });
    const shown = (seat) => ({
      user: { ...row(seat), cards: (seat.groups ?? []).map((cards) => ({ cards })) },
    });
    return {
      table_detail: { id: this.id, boot_value: this.kind.boot_value },
      points: this.points,
      round: this.round,
      declare: Boolean(this.declarer),
      declare_user_id: this.declarer?.id ?? '',
      game_users: this.players.map(row),
      last_card: this.lastCard,
      drop_card: this.open?.slice(-1).map((card) => ({ card })),
      joker: this.joker,
      game_users_cards: this.state === OVER ? this.players.map(shown) : [],
      winner_user_id: this.winner?.id ?? '',
      table_winner_id: this.tableWinner?.id ?? '0',
    };
  }

  'start-game'() {
    if (this.tableWinner) throw new Refusal('This table has finished');
    if (this.state === OVER) {
      this.room.game.requireStake(this);
      this.#deal();
    }
    return { game_id: Number(this.gameId) };
  }

  'my-card' = () => ({ cards: (this.me.cards ?? []).map((card) => ({ card })) });
  'get-card' = () => ({ card: [{ cards: this.#draw(this.#mover(13), false) }] });

  'get-drop-card'() {
    const seat = this.#mover(13);
    if (isJoker(this.open.at(-1), this.wild)) throw new Refusal('You cannot pick joker card');
    return { card: [{ card: this.#draw(seat, true) }] };
  }

  'drop-card'({ card, json }) {
    const seat = this.#mover(14);
    if (!seat.cards.includes(card)) throw new Error(`${card} is not in the hand`);
    this.#discard(seat, card);
    this.#groupsOf(json, card);
    this.#passTurn(seat);
    this.justDiscarded = true;
  }

  declare({ json }) {
    if (this.state !== PLAYING || this.declarer || !this.justDiscarded)
      throw new Refusal('You cannot declare now');
    const groups = this.#groupsOf(json);
    if (judge(groups, this.wild).valid) return this.#declared(this.me, groups);
    this.me.groups = groups;
    this.#pack(this.me, FULL_COUNT);
  }

  'wrong-delclare' = (request) => this.declare(request);

  'declare-back'({ json }) {
    if (this.state !== PLAYING || !this.declarer) throw new Refusal('Nobody has declared');
    this.me.groups = this.#groupsOf(json);
    this.#finish(this.declarer);
  }

  'pack-game'() {
    if (this.state !== PLAYING || this.me.packed) throw new Refusal('You are not in this game');
    this.#pack(this.me, this.declarer ? FULL_COUNT : this.me.moved ? MIDDLE_DROP : FIRST_DROP);
  }

  abandon() {
    if (this.state === PLAYING) {
      if (!this.me.packed) Object.assign(this.me, { packed: true, score: FULL_COUNT });
      this.#finish(this.players.find((seat) => !seat.packed));
    }
    this.room.game.abandon?.(this);
  }

  #mover(cardsHeld) {
    this.requireTurn();
    if (this.me.cards.length !== cardsHeld)
      throw new Refusal(cardsHeld === 13 ? 'Please discard a card first' : 'Please draw a card first');
    return this.me;
  }

  // The app's groups have to hold exactly the cards that it was given, with or without the one being discarded.
  #groupsOf(json, discarded) {
    const groups = JSON.parse(json).map((group) => group.cards);
    const extra = without(groups.flat(), this.me.cards).join();
    if (without(this.me.cards, groups.flat()).length > 0 || (extra && extra !== discarded))
      throw new Error(`the hand ${json} is not ${this.me.cards}`);
    return groups;
  }

  #deal() {
    const forced = this.room.takeForced();
    const { cards: hand, joker } = forced === 'jokers' ? JOKERS : { cards: NEAR_WIN, joker: STACKED.joker };
    const stacked = forced ? [...hand, joker, STACKED.open, ...STACKED.closed] : [];
    this.closed = this.random.shuffled(without(PACKS, stacked));
    this.players = this.seats.filter((seat) => !seat.out);
    for (const seat of this.players) {
      const favoured = forced && seat === this.players[forced === 'lose' ? 1 : 0];
      Object.assign(seat, {
        cards: favoured ? [...hand] : this.closed.splice(0, 13),
        groups: undefined,
        packed: false,
        moved: false,
        score: 0,
        win: 0,
      });
    }
    this.joker = forced ? joker : this.closed.pop();
    this.open = [forced ? STACKED.open : this.closed.pop()];
    this.stacked = forced && { seat: this.players[forced === 'lose' ? 1 : 0], cards: [...STACKED.closed] };
    Object.assign(this, {
      state: PLAYING,
      gameId: String(this.room.nextGame++),
      wild: rankOf(this.joker),
      declarer: undefined,
      winner: undefined,
      lastCard: undefined,
    });
    this.#giveTurn(this.me);
  }

  #giveTurn(seat) {
    this.turn = seat;
    this.timeTurn(seat, 2, () => (seat === this.me ? this.#timeOut() : this.#play(seat)));
    this.trigger();
  }

  #passTurn(seat) {
    this.#giveTurn(this.neighbour(this.players, seat));
  }

  #timeOut() {
    if (this.me.cards.length === 14) this.#discard(this.me, this.me.cards.at(-1));
    this.#passTurn(this.me);
  }

  #draw(seat, fromOpen) {
    if (this.closed.length === 0)
      this.closed = this.random.shuffled(this.open.splice(0, this.open.length - 1));
    const stacked = !fromOpen && this.stacked?.seat === seat && this.stacked.cards.pop();
    seat.cards.push(stacked || (fromOpen ? this.open : this.closed).pop());
    seat.moved = true;
    if (seat === this.me) this.justDiscarded = false;
    this.lastCard = { user_id: seat.id, is_drop_card: fromOpen ? '1' : '0', isDeleted: '0' };
    return seat.cards.at(-1);
  }

  #discard(seat, card) {
    seat.cards = without(seat.cards, [card]);
    this.open.push(card);
  }

  #play(seat) {
    const top = this.open.at(-1);
    const loose = (cards) => arrange(cards, this.wild).loose.length;
    this.#draw(
      seat,
      !this.stacked && !isJoker(top, this.wild) && loose([...seat.cards, top]) < loose(seat.cards),
    );
    this.trigger();
    this.countDown(28, { after: 1 }, () => {
      this.#discard(seat, worstCard(seat.cards, this.wild));
      const { groups } = arrange(seat.cards, this.wild);
      const mayWin = !this.stacked || this.stacked.seat === seat;
      if (mayWin && judge(groups, this.wild).valid) this.#declared(seat, groups);
      else this.#passTurn(seat);
    });
  }

  #declared(seat, groups) {
    seat.groups = groups;
    this.declarer = seat;
    if (seat === this.me || this.me.packed) return this.#finish(seat);
    this.turn = undefined;
    this.timeTurn(this.me, 0, () => this.#finish(seat));
    this.trigger();
  }

  #pack(seat, score) {
    Object.assign(seat, { packed: true, score });
    const left = this.players.filter((each) => !each.packed);
    if (this.declarer || left.length === 1) this.#finish(this.declarer ?? left[0]);
    else if (this.turn === seat) this.#passTurn(seat);
  }

  #finish(winner) {
    this.stop();
    Object.assign(this, { state: OVER, winner, turn: undefined });
    for (const seat of this.players) {
      if (!seat.packed) seat.groups ??= arrange(seat.cards, this.wild).groups;
      if (!seat.packed && seat !== winner) seat.score = judge(seat.groups, this.wild).score;
      seat.total += seat.score;
      this.points.push({
        game_id: this.gameId,
        user_id: seat.id,
        name: seat.name,
        points: String(seat.score),
        total_points: String(seat.total),
      });
    }
    this.round++;
    this.room.game.settle(this);
    this.trigger();
  }
}
