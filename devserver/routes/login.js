import { timestamp } from '../lib/players.js';
import { Refusal } from '../lib/router.js';

const STARTING_CASH = 500;
export const REFERRAL_REWARD = 50;

export const userRow = ({ id, name, mobile, email, profile_pic, referral_code, wallet, token }) => ({
  id,
  name,
  mobile,
  email,
  profile_pic,
  referral_code,
  wallet,
  token,
  winning_wallet: wallet,
  unutilized_wallet: '0.00',
  bonus_wallet: '0.00',
});

export default (server) => {
  const { players } = server;
  const random = server.random('one-time passwords');
  const post = (route, fields, handler) => server.web.post(route, { fields, session: false }, handler);
  const sent = [];

  function sendOtp(mobile) {
    const otp = String(random.between(1000, 9999));
    console.log(`One-time password for ${mobile}: ${otp}`);
    return { otp_id: sent.push({ mobile, otp }), message: 'OTP sent to your mobile' };
  }

  function spendOtp({ otp_id, otp, mobile }) {
    const entry = sent[otp_id - 1];
    if (!entry || entry.spent || entry.mobile !== mobile || entry.otp !== otp)
      throw new Refusal('OTP Not Matched', 404);
    entry.spent = true;
  }

  console.log(`Demo login: ${players.demo.mobile}, password ${players.demo.password}`);
  server.command('otp', () => sent.at(-1).otp);

  post('/api/User/login', ['mobile', 'password'], ({ mobile, password }) => {
    const player = players.byMobile(mobile);
    if (player?.password !== password) throw new Refusal('Incorrect mobile number or password');
    players.signIn(player);
    return { user_data: [userRow(player)] };
  });

  post('/api/user/guest_register', ['unique_token'], ({ unique_token }) => {
    if (!/^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$/.test(unique_token))
      throw new Error('a malformed unique_token');
    return players.signIn(
      players.add({ name: `Guest ${players.all.length}`, profile_pic: 'avatar-4.png' }, STARTING_CASH),
    );
  });

  post('/api/User/send_otp', ['mobile', 'type', 'referral_code'], ({ mobile }) => {
    if (players.byMobile(mobile)) throw new Refusal('Mobile Already Exist, Please Login', 404);
    return sendOtp(mobile);
  });

  post(
    '/api/User/register',
    ['name', 'mobile', 'password', 'type', 'otp_id', 'otp', 'gender', 'app', 'referral_code'],
    (fields) => {
      spendOtp(fields);
      const { name, mobile, password, referral_code: referred_by } = fields;
      const player = players.add({ name, mobile, password, referred_by, joined: timestamp() }, STARTING_CASH);
      const referrer = players.all.find((each) => each.referral_code === referred_by);
      referrer?.book(REFERRAL_REWARD, 'Referral Bonus', player.id);
      return players.signIn(player);
    },
  );

  post('/api/User/forgot_password', ['mobile'], ({ mobile }) => {
    if (!players.byMobile(mobile)) throw new Refusal('User Not Found With This Mobile Number', 404);
    return sendOtp(mobile);
  });

  post('/api/User/update_password', ['otp', 'otp_id', 'mobile', 'new_password'], (fields) => {
    spendOtp(fields);
    players.byMobile(fields.mobile).password = fields.new_password;
    return { message: 'Password Updated Successfully' };
  });
};
