// What the rummy and Teen Patti scenes have in common.
import { fan } from './cards.js';
import { stack } from './chips.js';
import { arch, glow, lattice, rays, shadow, sparkle, title } from './decor.js';
import { DUSK, GOLD, METAL, NIGHT } from './palette.js';
import { clipped, fade, horizontal, path, picture, radial, rect, stroke, tint, vertical } from './svg.js';
import { table } from './table.js';

// The far half of a great table, over the bar that holds the player's buttons.
export const cardTable = (...furniture) =>
  picture(
    1280,
    720,
    table(16, 82, 1248, 672, 310),
    furniture,
    rect(
      0,
      606,
      1280,
      20,
      0,
      vertical([
        [0, '#000', 0],
        [1, '#000', 0.5],
      ]),
    ),
    rect(0, 626, 1280, 94, 0, fade(DUSK, NIGHT)),
    rect(
      0,
      625,
      1280,
      2,
      0,
      horizontal([
        [0, '#4A3A45'],
        [0.5, GOLD],
        [1, '#4A3A45'],
      ]),
    ),
  );

// A sunken part of the felt.
export const tray = (x, y, width, height, radius) => [
  rect(x, y, width, height, radius, tint('#021C20', 0.38)),
  rect(x, y, width, height, radius, stroke(GOLD, 1.2, 0.45)),
];

// The arch beside a list of tables; its foot is left dark for a few lines of text. An emblem may stand for the cards.
export function poster({ light, deep, dark }, cards, words, emblem = []) {
  const outline = `${arch(8, 6, 324, 580)}z`;
  return picture(
    340,
    600,
    shadow(12, 150, 316, 440, 8),
    path(
      outline,
      radial(
        [
          [0, light],
          [0.5, deep],
          [1, dark],
        ],
        0.5,
        0.35,
        0.65,
      ),
    ),
    clipped(
      path(outline, '#000'),
      path(outline, lattice(28, GOLD, 0.1)),
      rays(170, 220, 230, '#fff', 0.3),
      rect(
        0,
        320,
        340,
        270,
        0,
        vertical([
          [0, NIGHT, 0],
          [0.4, NIGHT, 0.85],
        ]),
      ),
    ),
    glow(170, 220, 150, 130, '#FFD75E', 0.45),
    fan(cards, 170, 206, 1, { gap: 52, spread: 12 }),
    emblem,
    stack(100, 5, 96, 330, 0.9),
    stack(500, 7, 246, 330, 0.9),
    stack(50, 3, 170, 344, 0.9),
    sparkle(70, 112, 10),
    sparkle(268, 100, 13),
    title(words, 170, 428, 38),
    path(outline, stroke(METAL, 3.5)),
  );
}
