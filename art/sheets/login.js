import { fan } from '../lib/cards.js';
import { stack } from '../lib/chips.js';
import { arch, glow, lattice, rays, sparkle, title } from '../lib/decor.js';
import { gilded, icon } from '../lib/icons.js';
import { GOLD, JEWELS, METAL } from '../lib/palette.js';
import { at, blur, clipped, path, picture, radial, rect, stroke, vertical } from '../lib/svg.js';

const { light, deep, dark } = JEWELS.amethyst;
const niche = `${arch(50, 24, 500, 632)}z`;

export default {
  niche: picture(
    600,
    700,
    path(niche, { opacity: 0.7, filter: blur(12), transform: 'translate(0 8)' }),
    path(
      niche,
      radial(
        [
          [0, light],
          [0.5, deep],
          [1, dark],
        ],
        0.5,
        0.62,
        0.7,
      ),
    ),
    clipped(
      path(niche, '#000'),
      path(niche, lattice(32, GOLD, 0.1)),
      rays(300, 450, 330, '#fff', 0.3),
      rect(
        50,
        500,
        500,
        160,
        0,
        vertical([
          [0, dark, 0],
          [0.6, dark, 0.95],
        ]),
      ),
    ),
    path(niche, stroke(METAL, 5)),
    path(`${arch(64, 42, 472, 600)}z`, stroke(GOLD, 1.2, 0.45)),
    glow(300, 140, 110, 80, '#FFC960', 0.35),
    gilded('game:lotus', 300, 138, 104),
    title('Vantorell', 300, 262, 66),
    glow(300, 590, 220, 34, '#000', 0.7),
    fan(['bp10', 'rsj', 'blq', 'rpk', 'bpa'], 300, 420, 1.3, { spread: 12, gap: 54 }),
    stack(500, 7, 140, 584, 1.2),
    stack(100, 4, 218, 602, 1.2),
    stack(1000, 8, 462, 582, 1.2),
    stack(50, 3, 384, 604, 1.2),
    at(300, 586, { rotate: -10 }, icon('noto:game-die', 0, 0, 76)),
    [
      [120, 330, 12],
      [486, 318, 15],
      [452, 172, 8],
      [146, 186, 7],
    ].map((spot) => sparkle(...spot)),
  ),
};
