import { randomBytes } from 'node:crypto';
import { Refusal } from './router.js';

// The server's way of writing a moment.
export const timestamp = (date = new Date()) => date.toISOString().slice(0, 19).replace('T', ' ');

// The bytes of a picture that a form sent in Base64.
export function uploaded(base64) {
  const bytes = Buffer.from(base64, 'base64');
  if (bytes.length === 0 || bytes.toString('base64') !== base64)
    throw new Error('a picture is not in Base64');
  return bytes;
}

// The people who fill the tables.
export const BOTS = ['Priya', 'Harjit', 'Rohan', 'Vikram', 'Sana', 'Meera', 'Kavya'].map((name, i) => ({
  id: String(i + 1),
  name,
  coin: ['12300', '8450', '960', '21075', '5620', '3180', '7415'][i],
  avatar: `avatar-${i + 2}.png`,
}));

class Player {
  #paise = 0;
  token = '';
  // Every movement of the wallet, oldest first.
  statement = [];
  // Every settled stake, oldest first: { game, roundId, bet, amount, won, date } and whatever the game adds.
  plays = [];
  // What the player has sent of the lobby's forms. Each stays unset until its form has been saved.
  bank;
  kyc;
  tickets = [];
  // The days of the welcome bonus that have been collected, and the date of the last.
  bonus = { days: 0, last: '' };

  constructor(details) {
    Object.assign(
      this,
      { name: '', mobile: '', password: '', email: '', profile_pic: 'avatar-1.png' },
      details,
    );
  }

  get wallet() {
    return (this.#paise / 100).toFixed(2);
  }

  // In rupees; negative takes money out, and is refused if the wallet does not cover it.
  book(amount, source, sourceId = '') {
    const paise = Math.round(amount * 100);
    if (!Number.isFinite(paise)) throw new Error(`${amount} is no amount`);
    if (this.#paise + paise < 0) throw new Refusal('Insufficient Wallet Amount');
    this.#paise += paise;
    this.statement.push({
      source,
      source_id: String(sourceId),
      amount: (paise / 100).toFixed(2),
      current_wallet: this.wallet,
      added_date: timestamp(),
    });
  }

  // `game` is the namespace without its slash; `won` is all that was paid out for the stake.
  played(game, play) {
    this.plays.push({ game, date: timestamp(), ...play });
  }
}

export class Players {
  all = [];
  // Whoever signed in last: the one that tours ask about.
  current;

  constructor() {
    this.demo = this.add(
      { name: 'Arjun Mehta', mobile: '9876543210', password: 'lotus-demo', email: 'arjun@example.com' },
      2480.5,
    );
  }

  add(details, startingCash) {
    const id = String(1042 + this.all.length);
    const player = new Player({ id, referral_code: `VAN${id}`, ...details });
    player.book(startingCash, 'Sign-up Bonus');
    this.all.push(player);
    return player;
  }

  byMobile = (mobile) => this.all.find((player) => player.mobile === mobile);

  // Takes over whatever session the player had.
  signIn(player) {
    player.token = randomBytes(16).toString('hex');
    this.current = player;
    return { user_id: player.id, token: player.token };
  }

  authenticate(id, token) {
    const player = this.all.find((each) => each.id === id);
    if (!token || player?.token !== token) throw new Refusal('You have logged in on another device', 411);
    return player;
  }
}
