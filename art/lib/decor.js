// Light, lattice, arches and lettering: what makes any picture belong to the rest.
import { GOLD } from './palette.js';
import { blur, define, ellipse, path, radial, range, rect, stroke, text, vertical } from './svg.js';

export const shadow = (x, y, width, height, radius, spread = 4, opacity = 0.55, fill = '#000') =>
  rect(x, y, width, height, radius, { fill, opacity, filter: blur(spread) });

export const glow = (x, y, rx, ry, colour, opacity) =>
  ellipse(
    x,
    y,
    rx,
    ry,
    radial([
      [0, colour, opacity],
      [0.45, colour, opacity * 0.45],
      [1, colour, 0],
    ]),
  );

export function rays(x, y, radius, colour, opacity) {
  const point = (angle) => `${x + radius * Math.cos(angle)} ${y + radius * Math.sin(angle)}`;
  const wedges = range(18).map(
    (i) => `M${x} ${y}L${point((i * Math.PI) / 9)}L${point((i / 9 + 0.05) * Math.PI)}z`,
  );
  return path(
    wedges.join(''),
    radial([
      [0, colour, opacity],
      [0.55, colour, opacity * 0.5],
      [1, colour, 0],
    ]),
  );
}

// A fill of four-pointed stars, `pitch` apart.
export function lattice(pitch, colour = GOLD, opacity = 0.1) {
  const [mid, near, far] = [0.5, 0.41, 0.59].map((share) => share * pitch);
  const star = `M${mid} 0Q${far} ${near} ${pitch} ${mid}Q${far} ${far} ${mid} ${pitch}Q${near} ${far} 0 ${mid}Q${near} ${near} ${mid} 0`;
  return define(
    'pattern',
    { width: pitch, height: pitch, patternUnits: 'userSpaceOnUse' },
    path(star, stroke(colour, 1, opacity)),
  );
}

// The outline of a cusped arch, open at the foot.
export function arch(x, y, width, height) {
  const unit = width / 150;
  const p = (across, down) => `${x + across * unit} ${y + down * unit}`;
  return (
    `M${x} ${y + height}L${p(0, 66)}Q${p(0, 46)} ${p(15, 42)}Q${p(18, 22)} ${p(40, 20)}Q${p(48, 8)} ${p(61, 8)}` +
    `Q${p(70, 6)} ${p(75, 0)}Q${p(80, 6)} ${p(89, 8)}Q${p(102, 8)} ${p(110, 20)}Q${p(132, 22)} ${p(135, 42)}` +
    `Q${p(150, 46)} ${p(150, 66)}V${y + height}`
  );
}

export function sparkle(x, y, size, opacity = 1) {
  const tips = `${x + size} ${y}Q${x} ${y} ${x} ${y + size}Q${x} ${y} ${x - size} ${y}Q${x} ${y} ${x} ${y - size}`;
  return path(`M${x} ${y - size}Q${x} ${y} ${tips}`, { fill: '#FFF6D2', opacity });
}

// Gilded lettering, standing on y.
export function title(words, x, y, size, textAnchor = 'middle') {
  const gold = vertical(
    [
      [0, '#FFFBE6'],
      [0.5, '#F7D98A'],
      [1, '#DDA53F'],
    ],
    {
      gradientUnits: 'userSpaceOnUse',
      y1: y - size * 0.7,
      y2: y,
    },
  );
  const letters = (drop, fill) => text(words, x, y + drop, size, { fill, fontFamily: 'Cinzel', textAnchor });
  return [letters(Math.max(1.5, size / 18), '#1A0C02'), letters(0, gold)];
}
