import { cardTable, poster, tray } from '../lib/card_room.js';
import { back, fan } from '../lib/cards.js';
import { gilded, icon } from '../lib/icons.js';
import { GOLD, JEWELS, METAL } from '../lib/palette.js';
import { at, centred, circle, rect, stroke, text, tint } from '../lib/svg.js';

const place = (x) => [
  rect(x - 46, 200, 92, 128, 10, tint('#021C20', 0.35)),
  rect(x - 46, 200, 92, 128, 10, { ...stroke(GOLD, 2, 0.8), strokeDasharray: '7 6' }),
];

export default {
  table: cardTable(
    tray(376, 184, 528, 190, 28),
    place(664),
    place(812),
    gilded('ph:flag-fill', 812, 264, 44),
    Object.entries({ Wild: 442, Closed: 522, Open: 664, Finish: 812 }).map(([name, x]) =>
      text(name, x, 359, 18, '#FFF8EA'),
    ),
  ),
  deck: centred(
    120,
    160,
    [6, 3, 0].map((lift) => at(lift, lift, { scale: 0.88 }, back())),
  ),
  held: centred(72, 60, fan(['', '', ''], 0, -2, 0.26, { gap: 9 })),
  joker: centred(
    44,
    44,
    circle(0, 1.5, 20, tint('#000', 0.25)),
    circle(0, 0, 19, { fill: JEWELS.amethyst.deep, stroke: METAL, strokeWidth: 2 }),
    icon('game:jester-hat', 0, -1, 26, '#FFEBA8'),
  ),
  'poster-point': poster(JEWELS.emerald, ['rs10', 'rsj', 'rsq', 'rsk'], 'Points'),
  'poster-pool': poster(JEWELS.sapphire, ['bp7', 'rs7', 'bl7', 'jkr1'], 'Pool'),
  'poster-deal': poster(JEWELS.amethyst, ['bpa', 'bp2', 'bp3', 'bp4'], 'Deals'),
  'poster-teenpatti': poster(JEWELS.rose, ['blk', 'rsk', 'rpk'], 'Teen Patti'),
  'poster-poker': poster(JEWELS.amber, ['bp10', 'bpj', 'bpq', 'bpk', 'bpa'], 'Poker'),
  'poster-ludo': poster(JEWELS.peacock, [], 'Ludo', gilded('game:rolling-dices', 170, 206, 190)),
};
