import { cardTable, poster, tray } from '../lib/card_room.js';
import { chip } from '../lib/chips.js';
import { title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { JEWELS, METAL, NIGHT } from '../lib/palette.js';
import { at, centred, circle, fade, group } from '../lib/svg.js';

export default {
  table: cardTable(
    tray(504, 190, 272, 150, 40),
    group({ opacity: 0.25 }, gilded('game:lotus', 640, 274, 90)),
  ),
  poster: poster(JEWELS.ruby, ['rpa', 'bpa', 'rsa'], 'Teen Patti'),
  'chaal-coin': centred(68, 68, at(0, 0, { scale: 0.76 }, chip(100, { lettered: false }))),
  'boot-coin': centred(
    68,
    68,
    at(0, 0, { scale: 0.66 }, chip(10, { lettered: false }), gilded('game:lotus', 0, -1, 32)),
  ),
  versus: centred(
    160,
    160,
    circle(0, 0, 70, { fill: fade(JEWELS.ruby.deep, NIGHT), stroke: METAL, strokeWidth: 5 }),
    title('VS', 0, 24, 68),
  ),
};
