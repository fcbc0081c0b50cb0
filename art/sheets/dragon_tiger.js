import { dragon, tiger } from '../lib/creatures.js';
import { glow, rays, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { JEWELS } from '../lib/palette.js';
import { centred, picture } from '../lib/svg.js';
import { betArea, canopy, liveTable } from '../lib/table.js';

const { sapphire, emerald, ruby } = JEWELS;
const spotlight = (x, { light }) => [glow(x, 96, 98, 88, light, 1), rays(x, 96, 88, '#fff', 0.45)];

export default {
  table: picture(
    1280,
    660,
    liveTable(),
    canopy(),
    spotlight(490, sapphire),
    spotlight(790, ruby),
    betArea(
      168,
      258,
      356,
      284,
      sapphire,
      {},
      glow(346, 404, 104, 88, '#9CD8FF', 0.55),
      dragon(346, 403, 156),
    ),
    betArea(536, 258, 208, 284, emerald, {}, gilded('game:lotus', 640, 396, 104)),
    betArea(756, 258, 356, 284, ruby, {}, glow(934, 404, 104, 88, '#FFB050', 0.55), tiger(934, 403, 156)),
    title('Dragon', 186, 298, 30, 'start'),
    title('Tie', 554, 298, 30, 'start'),
    title('Tiger', 774, 298, 30, 'start'),
  ),
  'win-0': centred(240, 240, dragon(0, 0, 210)),
  'win-1': centred(240, 240, tiger(0, 0, 210)),
  'win-2': centred(240, 240, gilded('game:lotus', 0, 0, 160)),
};
