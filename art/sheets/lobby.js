import { glow, lattice, rays, sparkle, title } from '../lib/decor.js';
import { gilded, icon } from '../lib/icons.js';
import { DUSK, GOLD, IVORY, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  centred,
  circle,
  clipped,
  fade,
  group,
  horizontal,
  picture,
  rect,
  stroke,
  tint,
} from '../lib/svg.js';
import { tiles } from './lobby/tiles.js';

const rule = (y) =>
  rect(
    0,
    y,
    1280,
    2,
    0,
    horizontal([
      [0, GOLD, 0.1],
      [0.5, GOLD, 0.85],
      [1, GOLD, 0.1],
    ]),
  );

function bonusDay({ light, deep, dark }, ...art) {
  const outline = (style) => rect(1, 1, 126, 194, 16, style);
  return picture(
    128,
    196,
    outline(fade(deep, dark)),
    outline(lattice(16, GOLD, 0.08)),
    clipped(
      outline('#000'),
      glow(64, 90, 64, 60, light, 0.9),
      rays(64, 90, 62, '#fff', 0.3),
      rect(0, 0, 128, 42, 0, tint(dark, 0.7)),
    ),
    art,
    outline(stroke(METAL, 2)),
  );
}

export default {
  header: picture(
    1280,
    86,
    rect(0, 0, 1280, 84, 0, fade(NIGHT, '#1A1040')),
    rule(83),
    gilded('game:lotus', 274, 40, 36),
    title('Vantorell', 300, 53, 28, 'start'),
  ),
  footer: picture(1280, 72, rect(0, 2, 1280, 70, 0, fade(DUSK, NIGHT)), rule(1)),
  'banner-edge': picture(540, 96, rect(1, 1, 538, 94, 15, stroke(METAL, 2))),
  gift: centred(
    240,
    160,
    glow(0, 0, 120, 80, '#FFC960', 0.5),
    rays(0, 0, 80, GOLD, 0.5),
    icon('noto:wrapped-gift', 0, 0, 116),
    sparkle(-84, -36, 10),
    sparkle(88, 20, 8),
  ),
  day: bonusDay(JEWELS.amethyst, icon('noto:wrapped-gift', 64, 90, 72)),
  'day-collected': bonusDay(
    JEWELS.emerald,
    group({ opacity: 0.35 }, icon('noto:wrapped-gift', 64, 88, 72)),
    circle(64, 92, 23, { fill: '#0C7C58', stroke: '#5FE3AE', strokeWidth: 2 }),
    icon('ph:check-bold', 64, 92, 28, IVORY),
  ),
  ...tiles,
};
