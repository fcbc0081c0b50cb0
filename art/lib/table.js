// The furniture that the games bake into their backgrounds.
import { lattice, rays, shadow } from './decor.js';
import { DUSK, GILT, GOLD, METAL, NIGHT } from './palette.js';
import { at, blur, clipped, fade, path, picture, radial, rect, stroke, tint, vertical } from './svg.js';

export const GREEN_FELT = { light: '#14907F', deep: '#0B6360', dark: '#053439' };

// A leather rim with a gold inlay around the felt, which may be any jewel.
export function table(x, y, width, height, radius, felt = GREEN_FELT) {
  const ring = (inset, style, drop = 0) =>
    rect(x + inset, y + inset + drop, width - 2 * inset, height - 2 * inset, radius - inset, style);
  return [
    shadow(x, y + 22, width, height, radius, 14, 0.75),
    ring(0, '#170A08', 12),
    ring(
      0,
      vertical([
        [0, '#5B3022'],
        [0.5, '#3A1B15'],
        [1, '#45211A'],
      ]),
    ),
    ring(10, { ...stroke('#FFC79A', 7, 0.2), filter: blur(3) }),
    ring(0.8, stroke('#FFD9B0', 1.2, 0.3)),
    ring(19, { ...stroke(GOLD, 1, 0.45), strokeDasharray: '5 5' }),
    ring(24, METAL),
    ring(
      29,
      radial(
        [
          [0, felt.light],
          [0.55, felt.deep],
          [1, felt.dark],
        ],
        0.5,
        0.42,
        0.62,
      ),
    ),
    ring(29, lattice(28, '#FFFFFF', 0.05)),
    clipped(ring(29, '#000'), ring(29, { ...stroke('#000', 22, 0.5), filter: blur(8) })),
  ];
}

// The table of the live games, around which LiveTable.qml seats the crowd.
export const liveTable = (felt) => table(100, 84, 1080, 524, 150, felt);

// The table of a live game without a crowd.
export const wideTable = (felt) => table(20, 84, 1240, 524, 96, felt);

// A jewel darkened into a felt, on which areas of full jewels stand out.
export const feltOf = ({ deep, dark }) => ({ light: deep, deep: dark, dark: NIGHT });

// The canopy at the head of a live table, under which the cards or dice are shown.
export function canopy(width = 536, depth = 186) {
  const [left, right] = [640 - width / 2, 640 + width / 2];
  const outline =
    `M${left}-6Q${left} 44 ${left + 24} 56Q${left + 24} ${depth - 36} ${left + 48} ${depth - 14}` +
    `Q${left + 60} ${depth} ${left + 98} ${depth}H590Q624 ${depth} 640 ${depth + 10}Q656 ${depth} 690 ${depth}` +
    `H${right - 98}Q${right - 60} ${depth} ${right - 48} ${depth - 14}Q${right - 24} ${depth - 36} ${right - 24} 56` +
    `Q${right} 44 ${right}-6z`;
  return [
    path(outline, { opacity: 0.6, filter: blur(7), transform: 'translate(0 6)' }),
    path(outline, { fill: fade(NIGHT, DUSK), stroke: GILT, strokeWidth: 2.5 }),
  ];
}

// A jewel-coloured betting area with its art, under a dark band for its name and total. With an `outline`
// (x, y, width, height, style) it is no rounded rectangle, and needs an areaLight.
export function betArea(x, y, width, height, jewel, { band = 56, radius = 24, outline } = {}, ...art) {
  const shape = (style) =>
    outline ? outline(x, y, width, height, style) : rect(x, y, width, height, radius, style);
  const middle = [x + width / 2, y + height / 2];
  return [
    at(0, 3, {}, shape({ opacity: 0.55, filter: blur(4) })),
    shape(
      radial(
        [
          [0, jewel.light],
          [0.55, jewel.deep],
          [1, jewel.dark],
        ],
        0.5,
        0.48,
        0.8,
      ),
    ),
    clipped(
      shape('#000'),
      rays(...middle, Math.min(Math.max(width, height) / 2, 150), '#fff', 0.2),
      art,
      band > 0 && [
        rect(x, y, width, band, 0, tint(jewel.dark, 0.75)),
        rect(x + 14, y + band - 1, width - 28, 1, 0, tint(GOLD, 0.35)),
      ],
    ),
    shape(stroke(METAL, 2.5)),
  ];
}

// What lights such an area when it wins.
export const areaLight = (width, height, outline, colour = '#FFD75E') =>
  picture(
    width + 48,
    height + 48,
    outline(24, 24, width, height, tint(colour, 0.22)),
    outline(24, 24, width, height, { ...stroke(colour, 12), filter: blur(6) }),
    outline(24, 24, width, height, stroke('#FFF6D2', 5)),
  );
