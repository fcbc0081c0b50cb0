import { fan } from '../lib/cards.js';
import { glow, title } from '../lib/decor.js';
import { gilded } from '../lib/icons.js';
import { JEWELS } from '../lib/palette.js';
import { group, picture } from '../lib/svg.js';
import { betArea, canopy, liveTable } from '../lib/table.js';

const { sapphire, ruby, emerald, peacock, rose } = JEWELS;
const ROYAL_FELT = { light: '#27408F', deep: '#16245E', dark: '#090F30' };

const side = (x, name, jewel, emblem) => [
  betArea(
    x,
    380,
    467,
    168,
    jewel,
    { band: 46 },
    [80, 387].map((across) => group({ opacity: 0.4 }, gilded('game:laurels', x + across, 484, 84))),
    gilded(emblem, x + 233, 464, 68),
  ),
  title(name, x + 18, 414, 30, 'start'),
];

const sideBet = (x, width, name, jewel, art) => [
  betArea(x, 254, width, 116, jewel, { band: 34 }, art(x + width / 2, 328)),
  title(name, x + width / 2, 279, 22),
];
const pairOf = (cards) => (x, y) => fan(cards, x, y, 0.42, { gap: 28 });

export default {
  table: picture(
    1280,
    660,
    liveTable(ROYAL_FELT),
    canopy(600),
    glow(470, 84, 110, 86, sapphire.light, 0.9),
    glow(810, 84, 110, 86, ruby.light, 0.9),
    title('Player', 470, 165, 22),
    title('Banker', 810, 165, 22),
    sideBet(168, 290, 'Player Pair', peacock, pairOf(['bp8', 'rs8'])),
    sideBet(468, 344, 'Tie', emerald, (x, y) => gilded('game:scales', x, y, 66)),
    sideBet(822, 290, 'Banker Pair', rose, pairOf(['rpk', 'blk'])),
    side(168, 'Player', sapphire, 'game:chess-knight'),
    side(645, 'Banker', ruby, 'game:bank'),
  ),
};
