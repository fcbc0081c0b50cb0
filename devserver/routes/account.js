import path from 'node:path';
import { userRow } from './login.js';

export default (server) => {
  const { web } = server;
  for (const folder of ['/data/post/', '/uploads/banner/', '/uploads/images/']) {
    web.folder(folder, (name) => path.join(server.build, 'art/server', name));
  }

  web.post(
    '/api/User/profile',
    {
      fields: ['id', 'user_id'].map((id) => ['fcm', 'app_version', id, 'token']),
      encoding: ['multipart', 'urlencoded'],
      session: ['id', 'user_id'],
    },
    (_, player) => ({
      user_data: [userRow(player)],
      notification_image: 'avatar-1.png',
    }),
  );

  web.post('/api/user/setting', { fields: ['user_id', 'token'] }, () => ({ app_banner: [], avatar: [] }));

  web.post(
    '/api/User/wallet',
    { fields: ['user_id', 'token'], encoding: ['multipart', 'urlencoded'] },
    (_, player) => {
      const { wallet, winning_wallet, unutilized_wallet, bonus_wallet } = userRow(player);
      return { wallet, winning_wallet, unutilized_wallet, bonus_wallet };
    },
  );
};
