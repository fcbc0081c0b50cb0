import { vertical } from './svg.js';

export const GOLD = '#F3CF7A';
export const IVORY = '#FFF8EA';
export const INK = '#2A1602';
export const NIGHT = '#0A0620';
export const DUSK = '#24174F';

export const GOLD_STOPS = [
  [0, '#FFF6D2'],
  [0.38, GOLD],
  [0.7, '#D39B35'],
  [1, '#F0C468'],
];
export const GILT = vertical(GOLD_STOPS);
export const METAL = vertical([
  [0, '#FFF1BF'],
  [0.3, '#D9A646'],
  [0.55, '#8F5F1B'],
  [0.8, '#E9BE62'],
  [1, '#9A6A20'],
]);

const jewel = (light, deep, dark) => ({ light, deep, dark });

export const JEWELS = {
  ruby: jewel('#E0384F', '#7C1030', '#33061A'),
  sapphire: jewel('#3B82F0', '#173C96', '#0A1644'),
  emerald: jewel('#1DB584', '#0A6350', '#04291F'),
  amethyst: jewel('#A557EE', '#52209A', '#200B47'),
  amber: jewel('#F58A2B', '#9A3A0C', '#3C1305'),
  peacock: jewel('#19B4CB', '#0A5C7C', '#05243A'),
  rose: jewel('#EA4AA0', '#86175F', '#35082B'),
  onyx: jewel('#4A4860', '#191527', '#0B0914'),
};
