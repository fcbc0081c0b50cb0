import path from 'node:path';
import { uploaded } from '../lib/players.js';
import { Refusal } from '../lib/router.js';
import { userRow } from './login.js';

export const RUPEES_PER_DOLLAR = 80;

const SWITCHES =
  `teen_patti dragon_tiger andar_bahar point_rummy pool_rummy deal_rummy seven_up_down car_roulette
  jackpot_teen_patti animal_roulette color_prediction color_prediction_vertical poker head_tails red_vs_black
  bacarate jhandi_munda roulette Aviator`.split(/\s+/);

const numbered = (name, count) => Array.from({ length: count }, (_, i) => `${name}-${i + 1}.png`);

// The session refresh and the profile's forms.
export default (server) => {
  const { web } = server;
  const session = ['user_id', 'token'];
  const switches = Object.fromEntries(SWITCHES.map((name) => [name, '1']));
  const uploads = new Map();

  function keep(base64) {
    const name = `upload-${uploads.size + 1}.png`;
    uploads.set(name, uploaded(base64));
    return name;
  }

  for (const folder of ['/data/post/', '/uploads/banner/', '/uploads/images/']) {
    web.folder(folder, (name) => uploads.get(name) ?? path.join(server.build, 'art/server', name));
  }

  server.command('switch-off', (name) => void (switches[name] = '0'));

  web.post(
    '/api/User/profile',
    {
      fields: ['id', 'user_id'].map((id) => ['fcm', 'app_version', id, 'token']),
      encoding: ['multipart', 'urlencoded'],
      session: ['id', 'user_id'],
    },
    (_, player) => ({
      user_data: [userRow(player)],
      user_kyc: player.kyc ? [player.kyc] : [],
      user_bank_details: player.bank ? [player.bank] : [],
      setting: {
        share_text: 'Join me at the tables of Vantorell!',
        referral_link: 'https://vantorell.example/app',
        dollar: String(RUPEES_PER_DOLLAR),
      },
      notification_image: 'welcome.png',
    }),
  );

  web.post('/api/user/setting', { fields: session }, () => ({
    app_banner: numbered('banner', 3).map((banner) => ({ banner })),
    avatar: numbered('avatar', 8),
  }));

  web.post('/api/User/randomBoatUsers', { fields: session, session: false }, () => ({ List: [] }));
  web.post('/api/user/game_on_off', { fields: ['id', 'token'], session: 'id' }, () => ({
    game_setting: switches,
  }));

  web.post('/api/User/wallet', { fields: session, encoding: ['multipart', 'urlencoded'] }, (_, player) => {
    const { wallet, winning_wallet, unutilized_wallet, bonus_wallet } = userRow(player);
    return { wallet, winning_wallet, unutilized_wallet, bonus_wallet };
  });

  web.post(
    '/api/user/update_profile',
    { fields: [...session, 'email', 'name', 'profile_pic'] },
    ({ email, name, profile_pic }, player) => {
      if (email.includes('*')) throw new Error('the masked e-mail address');
      Object.assign(player, { email, name }, profile_pic && { profile_pic: keep(profile_pic) });
    },
  );

  web.post(
    '/api/user/change_password',
    { fields: ['old_password', 'new_password', ...session] },
    (fields, player) => {
      if (fields.old_password !== player.password) throw new Refusal('Invalid Old Password');
      player.password = fields.new_password;
      return { message: 'Password Changed Successfully' };
    },
  );

  const bankForm = ['ifsc_code', 'acc_holder_name', 'bank_name', 'acc_no', ...session, 'passbook_img'];
  const cryptoForm = ['crypto_address', 'crypto_wallet_type', ...session, 'crypto_qr'];
  web.post(
    '/api/user/update_bank_details',
    { fields: [bankForm, cryptoForm] },
    ({ token, ...form }, player) => {
      const [kind, picture] = 'crypto_qr' in form ? ['Crypto', 'crypto_qr'] : ['Bank', 'passbook_img'];
      player.bank = { ...player.bank, ...form, [picture]: keep(form[picture]) };
      return { message: `${kind} Details Updated` };
    },
  );

  web.post(
    '/api/user/update_kyc',
    { fields: ['aadhar_no', 'aadhar_img', 'pan_img', 'pan_no', ...session] },
    ({ token, ...form }, player) => {
      player.kyc = { ...form, aadhar_img: keep(form.aadhar_img), pan_img: keep(form.pan_img) };
      return { message: 'KYC Details Submitted' };
    },
  );
};
