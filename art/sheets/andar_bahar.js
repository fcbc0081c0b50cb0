import { card } from '../lib/cards.js';
import { arch, glow, rays, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { GOLD, JEWELS } from '../lib/palette.js';
import { at, group, path, picture, range, rect, stroke, tint } from '../lib/svg.js';
import { areaLight, betArea, canopy, feltOf, liveTable } from '../lib/table.js';

const { sapphire, amber, amethyst } = JEWELS;

// A side is a colonnade, along which its cards are dealt.
const lane = (y, name, jewel, emblem) => [
  betArea(
    168,
    y,
    944,
    142,
    jewel,
    { band: 0 },
    range(7).map((i) => [
      path(arch(378 + i * 104, y + 14, 92, 130), { ...stroke(GOLD, 1.5, 0.55), ...tint(jewel.dark, 0.35) }),
      group({ opacity: 0.5 }, gilded(emblem, 424 + i * 104, y + 88, 52)),
    ]),
    rect(168, y, 196, 142, 0, tint(jewel.dark, 0.75)),
    rect(363, y + 12, 1, 118, 0, tint(GOLD, 0.5)),
  ),
  title(name, 266, y + 46, 36),
];

export default {
  table: picture(
    1280,
    660,
    liveTable(feltOf(amethyst)),
    canopy(),
    glow(490, 80, 98, 80, '#FFD75E', 0.8),
    rays(490, 80, 88, '#fff', 0.4),
    title('Joker', 490, 171, 22),
    [3, 2, 1].map((depth) => at(794 - depth * 2, 89 + depth * 3, { rotate: 6, scale: 0.8 }, card())),
    lane(254, 'Andar', sapphire, 'game:indian-palace'),
    lane(406, 'Bahar', amber, 'game:elephant'),
  ),
  light: areaLight(944, 142, (x, y, width, height, style) => rect(x, y, width, height, 24, style), '#00FF00'),
};
