import { timestamp, uploaded } from '../lib/players.js';
import { Refusal } from '../lib/router.js';
import { REFERRAL_REWARD } from './login.js';

const BONUS_DAYS = [10, 15, 20, 25, 30, 50, 100];
const HOUR = 3_600_000;

const NOTIFICATIONS = [
  ['Add cash today and get up to 25% extra on every plan.', 'notice-bonus.png'],
  ['The Dragon Tiger table is open day and night. Pick a side!', 'notice-duel.png'],
  [
    `Invite your friends: each one who signs up with your referral code earns you ₹${REFERRAL_REWARD}, straight into your wallet.`,
    'notice-refer.png',
  ],
  ['Welcome to Vantorell. Good luck at the tables!', 'welcome.png'],
].map(([msg, image], i) => ({
  msg,
  image,
  added_date: timestamp(new Date(Date.now() - (2 + i * 29) * HOUR)),
}));

const today = () => timestamp().slice(0, 10);

// Notifications, referrals, the welcome bonus and support.
export default (server) => {
  const { web, players } = server;
  const fields = ['user_id', 'token'];

  // The demo player has had today's bonus, so that nothing but the welcome popup stands before the tiles.
  players.demo.bonus = { days: 2, last: today() };
  server.command('next-bonus-day', () => void (players.current.bonus.last = ''));
  server.command('add-friend', (...name) => {
    const { id } = players.add(
      { name: name.join(' '), referred_by: players.current.referral_code, joined: timestamp() },
      0,
    );
    players.current.book(REFERRAL_REWARD, 'Referral Bonus', id);
  });

  web.post('/api/User/getNotifications', { fields }, () => ({ notification: NOTIFICATIONS }));

  web.post(
    '/api/User/reffer_level',
    { fields: [...fields, 'level'], encoding: 'urlencoded' },
    (_, player) => ({
      refferearnlog: players.all
        .filter((friend) => friend.referred_by === player.referral_code)
        .map(({ id, name, joined }) => ({
          referred_user_id: id,
          name,
          coin: String(REFERRAL_REWARD),
          added_date: joined,
        })),
    }),
  );

  web.post('/api/User/welcome_bonus', { fields }, (_, { bonus }) => ({
    today_collected: bonus.last === today() ? '1' : '0',
    collected_days: bonus.days,
    welcome_bonus: BONUS_DAYS.map((coin) => ({ coin: String(coin) })),
  }));

  web.post('/api/User/collect_welcome_bonus', { fields }, (_, player) => {
    const { days, last } = player.bonus;
    if (days === BONUS_DAYS.length) throw new Refusal('You have collected every bonus');
    if (last === today()) throw new Refusal("You have already collected today's bonus");
    player.bonus = { days: days + 1, last: today() };
    player.book(BONUS_DAYS[days], 'Welcome Bonus', days + 1);
    return { message: `You have collected ₹${BONUS_DAYS[days]}` };
  });

  web.post('/api/User/getTickets', { fields }, (_, { tickets }) => ({ tickets }));

  web.post(
    '/api/User/createTicket',
    { fields: [...fields, 'description', 'category', 'img'] },
    ({ description, category, img }, player) => {
      uploaded(img);
      player.tickets.unshift({ description, category, status: '0', added_date: timestamp() });
      return { message: 'Ticket Created Successfully' };
    },
  );
};
