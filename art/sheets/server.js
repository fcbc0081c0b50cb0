// What the development server hands out as uploaded pictures.
import { icon } from '../lib/icons.js';
import { JEWELS } from '../lib/palette.js';
import { picture, radial, rect } from '../lib/svg.js';
import { notices } from './server/notices.js';

const AVATARS = [
  ['man-medium-skin-tone-beard', 'peacock'],
  ['woman-medium-dark-skin-tone', 'rose'],
  ['man-wearing-turban-medium-skin-tone', 'amber'],
  ['man-medium-skin-tone', 'sapphire'],
  ['man-medium-dark-skin-tone', 'emerald'],
  ['woman-with-headscarf-medium-skin-tone', 'peacock'],
  ['woman-medium-skin-tone', 'amethyst'],
  ['woman-medium-light-skin-tone', 'ruby'],
];

function avatar(face, { light, deep }) {
  return picture(
    128,
    128,
    rect(
      0,
      0,
      128,
      128,
      0,
      radial(
        [
          [0, light],
          [1, deep],
        ],
        0.5,
        0.35,
        0.65,
      ),
    ),
    icon(`noto:${face}`, 64, 68, 100),
  );
}

export default {
  ...notices,
  ...Object.fromEntries(AVATARS.map(([face, jewel], i) => [`avatar-${i + 1}`, avatar(face, JEWELS[jewel])])),
};
