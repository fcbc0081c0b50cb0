// The banners and the pictures of notifications, and the papers that the tours pick from the gallery.
import { fan } from '../../lib/cards.js';
import { stack } from '../../lib/chips.js';
import { dragon, tiger } from '../../lib/creatures.js';
import { glow, lattice, rays, sparkle, title } from '../../lib/decor.js';
import { icon } from '../../lib/icons.js';
import { GOLD, IVORY, JEWELS } from '../../lib/palette.js';
import { at, horizontal, picture, radial, range, rect, text } from '../../lib/svg.js';

const { ruby, peacock, sapphire, amethyst, emerald, amber } = JEWELS;

// Each is some 200 by 90 around the origin.
const winnings = [
  stack(500, 4, -72, 28, 0.56),
  stack(1000, 5, 72, 28, 0.56),
  fan(['rpq', 'bpk', 'rsa'], 0, -2, 0.46, { spread: 15, gap: 26 }),
];
const gift = [
  icon('noto:coin', -52, 20, 34),
  icon('noto:coin', 54, 16, 40),
  icon('noto:wrapped-gift', 0, 0, 76),
];
const duel = [dragon(-42, 0, 72), tiger(42, 0, 72)];

const banner = ({ light, deep, dark }, headline, line, art) =>
  picture(
    540,
    96,
    rect(
      0,
      0,
      540,
      96,
      0,
      horizontal([
        [0, dark],
        [0.5, deep],
        [0.82, light],
        [1, deep],
      ]),
    ),
    rect(312, 0, 228, 96, 0, lattice(24, GOLD, 0.16)),
    glow(430, 48, 120, 48, '#FFC960', 0.55),
    at(430, 48, {}, art),
    title(headline, 24, 44, 30, 'start'),
    text(line, 25, 72, 18, { fill: IVORY, fontWeight: 700, textAnchor: 'start' }),
  );

const poster = ({ light, deep, dark }, headline, line, art) =>
  picture(
    736,
    414,
    rect(
      0,
      0,
      736,
      414,
      0,
      radial(
        [
          [0, light],
          [0.5, deep],
          [1, dark],
        ],
        0.5,
        0.36,
        0.7,
      ),
    ),
    rect(0, 0, 736, 414, 0, lattice(32, GOLD, 0.1)),
    rays(368, 150, 300, '#fff', 0.3),
    at(368, 150, { scale: 2.5 }, art),
    [
      [96, 80, 14],
      [640, 64, 10],
      [668, 212, 16],
      [64, 236, 8],
    ].map((spot) => sparkle(...spot)),
    title(headline, 368, 332, 50),
    text(line, 368, 376, 24, { fill: IVORY, fontWeight: 700 }),
  );

const paper = ({ deep }, heading, emblem) =>
  picture(
    400,
    252,
    rect(0, 0, 400, 252, 0, '#F7F1E3'),
    rect(0, 0, 400, 56, 0, deep),
    text(heading, 200, 37, 24, IVORY),
    icon(`ph:${emblem}`, 84, 144, 104, deep),
    range(4).map((i) => rect(164, 92 + i * 30, 200 - (i % 3) * 44, 14, 7, '#CFC5AE')),
    text('SPECIMEN', 200, 234, 16, { fill: '#8A7F68', letterSpacing: 6 }),
  );

export const notices = {
  'banner-1': banner(ruby, 'Add Cash Bonus', 'Up to 25% extra on every plan', winnings),
  'banner-2': banner(peacock, 'Refer & Earn', '₹50 for each friend who joins', gift),
  'banner-3': banner(sapphire, 'Dragon Tiger', 'Two cards, one winner', duel),
  welcome: poster(amethyst, 'Your Table Awaits', 'Cards, dice and wheels, day and night', winnings),
  'notice-bonus': poster(ruby, 'Add Cash Bonus', 'Up to 25% extra on every plan', winnings),
  'notice-refer': poster(peacock, 'Refer & Earn', '₹50 for each friend who joins', gift),
  'notice-duel': poster(sapphire, 'Dragon Tiger', 'Two cards, one winner', duel),
  'identity-card': paper(amber, 'Identity Card', 'user-square-fill'),
  'tax-card': paper(sapphire, 'Tax Card', 'user-square-fill'),
  passbook: paper(ruby, 'Savings Passbook', 'bank-fill'),
  'wallet-code': paper(amethyst, 'Receiving Address', 'qr-code-fill'),
  receipt: paper(emerald, 'Payment Successful', 'check-circle-fill'),
};
