// Creatures that appear in more than one sheet, centred on (x, y).
import { creature } from './icons.js';
import { circle } from './svg.js';

export const dragon = (x, y, size) =>
  creature('game:spiked-dragon-head', x, y, size, { top: '#FFFFFF', bottom: '#6FD0FF', outline: '#071038' });

export const tiger = (x, y, size) => [
  circle(x, y - size * 0.02, size * 0.4, '#2A0A06'),
  creature('game:tiger-head', x, y, size, { top: '#FFE08A', bottom: '#F5811F', outline: '#2A0A06' }),
];
