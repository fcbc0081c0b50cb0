import { glow, lattice, rays, shadow, sparkle } from '../lib/decor.js';
import { GILT, GOLD, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  clipped,
  ellipse,
  fade,
  group,
  path,
  picture,
  range,
  rect,
  stroke,
  tint,
  vertical,
} from '../lib/svg.js';

const { ruby } = JEWELS;
const [WIDTH, HEIGHT] = [900, 400];
const GROUND = HEIGHT - 36;

// Scattered, but the same in every build.
const scatter = (i, salt) => Math.abs(Math.sin(i * 12.9898 + salt * 78.233) * 43758.5453) % 1;

// A mountain range along the foot of the graph, rising to the right.
const ridge = (height, salt) => {
  const peaks = range(19).map((i) => {
    const rise =
      height * (0.25 + i / 24) * (i % 2 ? 0.7 + 0.3 * scatter(i, salt) : 0.3 + 0.3 * scatter(i, salt));
    return `${i * 50 + (i % 18 && 24 * scatter(i, salt + 1))} ${GROUND - rise}`;
  });
  return `M0 ${GROUND}L${peaks.join('L')}V${GROUND}z`;
};

const frame = (style) => rect(0, 0, WIDTH, HEIGHT, 20, style);
const sky = centred(
  WIDTH + 32,
  HEIGHT + 32,
  at(
    -WIDTH / 2,
    -HEIGHT / 2,
    {},
    shadow(0, 4, WIDTH, HEIGHT, 20),
    clipped(
      frame('#000'),
      frame(
        vertical([
          [0, '#070826'],
          [0.55, '#231458'],
          [0.9, '#6A2478'],
        ]),
      ),
      rays(40, GROUND, 980, '#B98CFF', 0.16),
      glow(560, GROUND, 520, 130, '#F58A2B', 0.5),
      range(70).map((i) =>
        circle(
          scatter(i, 1) * WIDTH,
          scatter(i, 2) * 250,
          0.6 + scatter(i, 3),
          tint('#fff', 0.3 + scatter(i, 4) * 0.5),
        ),
      ),
      [
        [130, 60, 7],
        [610, 36, 5],
        [850, 170, 6],
        [250, 190, 4],
      ].map((spot) => sparkle(...spot, 0.8)),
      path(ridge(130, 6), fade('#4A2378', '#5A2470')),
      path(ridge(70, 9), fade('#22104E', '#170A38')),
      rect(0, GROUND, WIDTH, 36, 0, NIGHT),
      rect(0, 0, 40, HEIGHT, 0, tint(NIGHT, 0.85)),
      rect(0, GROUND, WIDTH, 36, 0, lattice(18, GOLD, 0.08)),
      path(`M40 0V${GROUND}H${WIDTH}`, stroke(GOLD, 1.5, 0.6)),
    ),
    frame(stroke(METAL, 3)),
  ),
);

const cloud = (x, y, size) =>
  at(
    x,
    y,
    { scale: size },
    group(
      { opacity: 0.13, fill: '#E7D5FF', filter: blur(2) },
      rect(-80, 0, 160, 26, 13),
      circle(-30, 2, 22),
      circle(8, -8, 30),
      circle(42, 6, 17),
    ),
  );

const plane = picture(
  160,
  96,
  path('M74 44L56 12Q66 8 74 14L104 42z', { fill: fade(ruby.deep, ruby.dark), stroke: ruby.dark }),
  path('M16 50L6 16Q18 12 26 22L44 46z', {
    fill: fade(ruby.light, ruby.deep),
    stroke: GOLD,
    strokeWidth: 1.5,
  }),
  path('M84 40Q92 22 108 24Q120 27 124 40z', {
    fill: fade('#DFF6FF', '#3B82F0'),
    stroke: GOLD,
    strokeWidth: 1.5,
  }),
  path('M10 48Q60 36 116 36Q138 37 142 44V60Q136 68 112 69Q56 68 12 56z', {
    fill: vertical([
      [0, '#FF7A86'],
      [0.35, ruby.light],
      [1, ruby.deep],
    ]),
    stroke: ruby.dark,
    strokeWidth: 1.5,
  }),
  path('M20 51Q80 47 140 49V54Q80 55 20 53z', GILT),
  path('M14 53L2 66Q14 68 24 62L38 54z', { fill: fade(ruby.light, ruby.deep), stroke: GOLD }),
  path('M76 56L52 88Q66 93 78 86L112 57z', { fill: GILT, stroke: '#6B3F0C', strokeWidth: 1.5 }),
  ellipse(148, 52, 5, 34, tint('#FFF6D2', 0.35)),
  ellipse(148, 52, 2, 26, tint('#FFF6D2', 0.7)),
  path('M141 44Q156 47 158 52Q156 57 141 60z', { fill: GILT, stroke: '#6B3F0C' }),
);

// The view stretches it from the graph's corner to the plane.
const CURVE = 'M0 278Q400 278 700 2';
const trail = picture(
  700,
  280,
  path(
    `${CURVE}V280H0z`,
    vertical([
      [0, ruby.light, 0.75],
      [1, ruby.deep, 0.3],
    ]),
  ),
  path(CURVE, stroke('#FF5C74', 9, 0.45)),
  path(CURVE, stroke('#FFE3A0', 4)),
);

const flash = (radius, salt, fill) => {
  const points = range(28).map((i) => {
    const reach = radius * (i % 2 ? 0.55 : 0.8 + 0.2 * scatter(i, salt));
    return `${reach * Math.cos((i * Math.PI) / 14)} ${reach * Math.sin((i * Math.PI) / 14)}`;
  });
  return path(`M${points.join('L')}z`, fill);
};

const blast = centred(
  260,
  260,
  glow(0, 0, 130, 130, '#FF7A2B', 0.9),
  flash(112, 1, ruby.light),
  at(0, 0, { rotate: 13 }, flash(84, 2, '#F58A2B')),
  flash(58, 3, '#FFD75E'),
  glow(0, 0, 40, 40, '#FFFFFF', 1),
  range(9).map((i) => sparkle(112 * Math.cos(i * 0.7), 112 * Math.sin(i * 0.7), 4 + 5 * scatter(i, 5))),
);

export default {
  sky,
  clouds: picture(
    WIDTH,
    240,
    cloud(120, 70, 1),
    cloud(400, 180, 0.7),
    cloud(620, 50, 0.6),
    cloud(780, 150, 1.1),
  ),
  plane,
  trail,
  blast,
};
