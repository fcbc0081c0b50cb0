// The pictures of src/ui/ and of the live tables' shared pieces. They ship with the app.
import { CHIP_COLOURS, chip } from '../lib/chips.js';
import { glow, lattice, rays, shadow, sparkle, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { DUSK, GILT, GOLD, JEWELS, METAL, NIGHT } from '../lib/palette.js';
import {
  at,
  blur,
  centred,
  circle,
  fade,
  horizontal,
  path,
  picture,
  radial,
  range,
  rect,
  stroke,
  text,
  vertical,
} from '../lib/svg.js';

const BUTTONS = {
  gold: { face: ['#FFEBA8', '#F3C65E', '#D8962B'], lip: '#7A4A10', edge: '#FFFFFF', gloss: 0.35 },
  green: { face: ['#17946B', '#0C7C58', '#075C42'], lip: '#033021', edge: GOLD, gloss: 0.12 },
  red: { face: ['#D8364E', '#B01D3A', '#85122C'], lip: '#430816', edge: GOLD, gloss: 0.12 },
  dark: { face: ['#43307F', '#2C1D5E', '#20144A'], lip: NIGHT, edge: GOLD, gloss: 0.12 },
  off: { face: ['#37334D', '#2E2A42', '#2A263C'], lip: '#14111F', edge: '#5A5670', gloss: 0 },
};

const button = ({ face, lip, edge, gloss }, radius) =>
  picture(
    80,
    80,
    at(
      8,
      8,
      {},
      shadow(0, 5, 64, 60, radius, 2, 0.5),
      rect(0, 3, 64, 61, radius, lip),
      rect(0, 0, 64, 60, radius, vertical(face.map((colour, i) => [i / 2, colour]))),
      rect(
        0.75,
        0.75,
        62.5,
        58.5,
        radius,
        stroke(
          vertical([
            [0, edge, 0.85],
            [1, edge, 0.15],
          ]),
          1.5,
        ),
      ),
      rect(
        3,
        3,
        58,
        54,
        radius - 3,
        vertical([
          [0, '#fff', gloss],
          [0.5, '#fff', 0],
        ]),
      ),
    ),
  );

const room = picture(
  1280,
  720,
  rect(
    0,
    0,
    1280,
    720,
    0,
    radial(
      [
        [0, '#3A2170'],
        [0.55, '#1A1040'],
        [1, NIGHT],
      ],
      0.5,
      0.3,
      0.8,
    ),
  ),
  rect(0, 0, 1280, 720, 0, lattice(40, GOLD, 0.06)),
  rect(
    0,
    0,
    1280,
    720,
    0,
    radial(
      [
        [0.55, '#05020F', 0],
        [1, '#05020F', 0.7],
      ],
      0.5,
      0.45,
      0.75,
    ),
  ),
);

const panel = picture(
  288,
  288,
  at(
    24,
    24,
    {},
    shadow(0, 6, 240, 240, 28, 7, 0.7),
    rect(
      0,
      0,
      240,
      240,
      28,
      vertical([
        [0, '#33206B'],
        [0.23, DUSK],
        [1, '#120B30'],
      ]),
    ),
    rect(1, 1, 238, 238, 27, stroke(METAL, 2.5)),
    rect(7, 7, 226, 226, 21, stroke(GOLD, 1, 0.18)),
  ),
);

const crest = centred(
  520,
  480,
  glow(0, -40, 260, 200, '#A557EE', 0.55),
  rays(0, -50, 190, GOLD, 0.45),
  circle(0, -50, 112, { fill: fade('#3A2170', NIGHT), stroke: METAL, strokeWidth: 5 }),
  circle(0, -50, 101, { fill: lattice(20, GOLD, 0.14), stroke: GOLD, strokeOpacity: 0.5 }),
  gilded('game:lotus', 0, -56, 144),
  [
    [-168, -120, 14],
    [176, -84, 10],
    [142, -168, 7],
    [-190, 4, 8],
  ].map((spot) => sparkle(...spot)),
  title('Vantorell', 0, 164, 88),
  text('CARDS  ·  DICE  ·  WHEELS', 0, 208, 20, { fill: '#C4B9E0', letterSpacing: 5 }),
);

function ribbon({ light, deep, dark }) {
  const outline =
    'M-330 0Q-300-6-292-26Q-284-52-250-52H250Q284-52 292-26Q300-6 330 0Q300 6 292 26Q284 52 250 52H-250Q-284 52-292 26Q-300 6-330 0z';
  return centred(
    720,
    160,
    path(outline, { opacity: 0.7, filter: blur(8), transform: 'translate(0 6)' }),
    path(
      outline,
      horizontal([
        [0, dark],
        [0.3, deep],
        [0.5, deep],
        [0.7, deep],
        [1, dark],
      ]),
    ),
    path(outline, lattice(26, GOLD, 0.12)),
    glow(0, 0, 250, 50, light, 0.7),
    path(outline, stroke(GILT, 3.5)),
    [-1, 1].map((side) => sparkle(side * 258, 0, 16)),
  );
}

// The online crowd: a ripple that spreads from its button.
const CROWD_FRAMES = 12;
const ripple = (frame) =>
  centred(
    104,
    104,
    circle(
      0,
      0,
      32 + (frame / CROWD_FRAMES) * 18,
      stroke('#5FE3AE', 3, frame === 0 ? 0 : 1 - frame / CROWD_FRAMES),
    ),
  );

export default {
  room,
  panel,
  crest,
  lotus: centred(160, 104, glow(0, 0, 80, 52, '#FFC960', 0.4), gilded('game:lotus', 0, 0, 80)),
  'avatar-ring': centred(
    120,
    120,
    circle(0, 2, 47, { ...stroke('#000', 5, 0.5), filter: blur(2) }),
    circle(0, 0, 45.5, stroke(METAL, 5)),
  ),
  halo: centred(144, 144, glow(0, 0, 72, 72, '#FFD75E', 0.95), circle(0, 0, 41, GILT)),
  burst: centred(400, 400, glow(0, 0, 200, 200, '#FFD75E', 0.7), rays(0, 0, 200, '#FFF6D2', 0.8)),
  highlight: picture(
    128,
    128,
    rect(20, 20, 88, 88, 24, { ...stroke('#FFD75E', 12), filter: blur(6) }),
    rect(20, 20, 88, 88, 24, stroke('#FFF6D2', 5)),
  ),
  rail: picture(
    160,
    108,
    at(
      12,
      12,
      {},
      shadow(0, 3, 136, 84, 42, 3),
      rect(0, 0, 136, 84, 42, { fill: fade('#07041A', DUSK), stroke: METAL, strokeWidth: 2 }),
    ),
  ),
  'ribbon-open': ribbon(JEWELS.emerald),
  'ribbon-closed': ribbon(JEWELS.ruby),
  ...Object.fromEntries([
    ...Object.entries(BUTTONS).flatMap(([kind, look]) => [
      [`button-${kind}`, button(look, 16)],
      [`round-${kind}`, button(look, 32)],
    ]),
    ...Object.keys(CHIP_COLOURS).flatMap((value) => [
      [`chip-${value}`, centred(88, 88, chip(value))],
      [`coin-${value}`, centred(64, 64, at(0, 0, { scale: 64 / 88 }, chip(value)))],
    ]),
    ...range(CROWD_FRAMES).map((frame) => [`crowd${String(frame).padStart(5, '0')}`, ripple(frame)]),
  ]),
};
