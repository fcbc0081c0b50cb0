// The layers that Card.qml stacks.
import { CARD_CODES, back, blank, cardShape, figure, index } from '../lib/cards.js';
import { at, blur, centred, picture, stroke } from '../lib/svg.js';

const rim = (halo, edge) =>
  centred(144, 186, cardShape({ ...stroke(halo, 7), filter: blur(4) }), cardShape(stroke(edge, 3)));

export default {
  blank: centred(128, 170, blank()),
  back: centred(128, 170, back()),
  'glow-gold': rim('#FFD75E', '#F0B429'),
  'glow-green': rim('#7DFFD6', '#5FE3AE'),
  ...Object.fromEntries(
    CARD_CODES.flatMap((code) => [
      [`${code}-index`, picture(56, 126, at(52, 73, {}, index(code)))],
      [`${code}-figure`, picture(70, 70, at(18, -3, {}, figure(code)))],
    ]),
  ),
};
