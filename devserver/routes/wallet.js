import { timestamp, uploaded } from '../lib/players.js';
import { Refusal } from '../lib/router.js';
import { RUPEES_PER_DOLLAR } from './account.js';

const PLANS = [
  [100, 100],
  [200, 210],
  [500, 550],
  [1000, 1150],
  [2000, 2400],
  [5000, 6250],
].map(([price, coin], i) => ({ id: String(i + 1), price: String(price), coin: String(coin) }));
const REDEEM_CARDS = [100, 200, 500, 1000, 2000, 5000].map((amount, i) => ({
  id: String(i + 1),
  amount: String(amount),
}));
const SMALLEST_WITHDRAWAL = 100;
const SETTLING_TIME = 5;
const [PENDING, DONE] = ['0', '1'];

// Neither is well-formed on any chain, so that no wallet app would send to it.
const USDT_ADDRESS = 'play-money-usdt-0000-0000-0000-0001';
const orderAddress = (id) => `play-money-order-0000-0000-0000-${id}`;

function wholeRupees(text) {
  if (!/^0*[1-9]\d*$/.test(text)) throw new Error(`${text} is no amount`);
  return Number(text);
}

// Adding cash, withdrawing it, and the statement. No payment service is involved: whatever is ordered or reported
// counts as paid a few seconds later.
export default (server) => {
  const { web, players } = server;
  const session = ['user_id', 'token'];
  const pictureUrl = (name) => `https://${server.webHost}/uploads/images/${name}`;

  let lastId = 7000;
  let held = false;
  const unsettled = [];
  const settleAll = () => unsettled.splice(0).forEach((settle) => settle());

  // Puts a pending entry at the head of a list; `then` runs when it is settled.
  function file(list, details, then = () => {}) {
    const entry = { id: String(++lastId), status: PENDING, ...details };
    list.unshift(entry);
    unsettled.push(() => {
      entry.status = DONE;
      then(entry);
    });
    server.after(SETTLING_TIME, () => held || settleAll());
    return entry;
  }

  function purchase(player, price, { coin = price, utr = '' } = {}) {
    const details = { price: String(wholeRupees(price)), utr, added_date: timestamp() };
    return file(player.purchases, details, ({ id }) => player.book(Number(coin), 'Add Cash', id));
  }

  function withdraw(player, amount, type) {
    const saved = { 0: player.bank?.acc_no, 1: player.bank?.crypto_address }[type];
    if (!saved) throw new Refusal(`Please add your ${type === '1' ? 'crypto' : 'bank'} details first`);
    if (!(amount >= SMALLEST_WITHDRAWAL))
      throw new Refusal(`The smallest withdrawal is ₹${SMALLEST_WITHDRAWAL}`);
    player.book(-amount, 'Withdrawal', lastId + 1);
    file(player.withdrawals, { coin: String(amount), created_date: timestamp() });
    return { message: 'Withdrawal Request Placed' };
  }

  server.command('hold payments', () => void (held = true));
  server.command('settle-payments', settleAll);
  server.command('save-payout-details', () => {
    players.current.bank = { acc_no: '123456789012', crypto_address: 'play-money-own-address' };
  });
  // Makes the statement exactly that long, with adjustments that cancel out in pairs.
  server.command('statement-rows', (rows) => {
    const player = players.current ?? players.demo;
    for (let i = 0; player.statement.length < Number(rows); i++)
      player.book(i % 2 ? -10 : 10, 'Adjustment', i + 1);
    player.statement.splice(0, player.statement.length - Number(rows));
  });

  web.post('/api/plan', { fields: session }, () => ({ PlanDetails: PLANS }));

  web.post(
    '/api/Plan/Place_Order_Upi_Gateway',
    { fields: [...session, 'plan_id', 'amount'] },
    ({ plan_id, amount }, player) => {
      const plan = PLANS.find(({ id }) => id === plan_id);
      if (plan_id && plan?.price !== amount) throw new Error(`plan ${plan_id} does not cost ${amount}`);
      const { id } = purchase(player, amount, { coin: plan?.coin });
      return { intentData: `upi://pay?pa=play-money@invalid&am=${amount}&tr=${id}` };
    },
  );

  web.post('/api/Plan/get_qr', { fields: session }, () => ({ qr_image: pictureUrl('upi-code.png') }));
  web.post('/api/Plan/get_usdt_qr', { fields: session, encoding: 'urlencoded' }, () => ({
    qr_image: pictureUrl('usdt-code.png'),
    usdt_address: USDT_ADDRESS,
  }));

  // The manual UPI panel reports through the REST client, the USDT panel through a form of its own.
  const upiReport = [...session, 'utr', 'price', 'ss_image', 'type'];
  const usdtReport = ['utr', 'user_id', 'price', 'ss_image', 'token', 'type'];
  web.post(
    '/api/Plan/addcash',
    {
      forms: [
        ['multipart', upiReport],
        ['urlencoded', usdtReport],
      ],
    },
    ({ utr, price, ss_image }, player) => {
      uploaded(ss_image);
      if (player.purchases.some((each) => each.utr === utr))
        throw new Refusal('This reference has been used before');
      purchase(player, price, { utr, coin: PLANS.find((plan) => plan.price === price)?.coin });
      return { message: 'Payment Reported' };
    },
  );

  web.post(
    '/api/Plan/Place_Order_NowPayment',
    { fields: [...session, 'amount', 'coin'], encoding: 'urlencoded' },
    ({ amount, coin }, player) => {
      if (!(Math.abs((amount * RUPEES_PER_DOLLAR) / coin - 1) < 1e-6))
        throw new Error(`$${amount} is not ₹${coin}`);
      const { id } = purchase(player, coin);
      return {
        pay_address: orderAddress(id),
        pay_amount: Number((amount * 1.00123457).toFixed(8)),
        coin_type: 'USDT',
      };
    },
  );

  // The add-cash tab asks through the REST client; the USDT panel asks in a form of its own, without a token.
  web.post(
    '/api/User/purchase_history',
    {
      forms: [
        ['multipart', session],
        ['urlencoded', ['user_id']],
      ],
      session: false,
    },
    ({ user_id, token }) => {
      const player =
        token === undefined
          ? players.all.find(({ id }) => id === user_id)
          : players.authenticate(user_id, token);
      return { purchase_history: player.purchases };
    },
  );

  web.post('/api/Redeem/list', { fields: session }, () => ({ List: REDEEM_CARDS }));
  web.post(
    '/api/Redeem/Withdraw',
    { fields: [...session, 'mobile', 'redeem_id', 'type'] },
    ({ redeem_id, type }, player) =>
      withdraw(player, Number(REDEEM_CARDS.find(({ id }) => id === redeem_id).amount), type),
  );
  web.post(
    '/api/Redeem/Withdraw_custom',
    { fields: [...session, 'amount', 'type'] },
    ({ amount, type }, player) => withdraw(player, Number(amount), type),
  );
  web.post('/api/User/withdrawal_log', { fields: session }, (_, player) => ({ data: player.withdrawals }));

  web.post('/api/User/getStatement', { fields: session }, (_, player) => ({
    statement: [...player.statement].reverse(),
  }));
};
