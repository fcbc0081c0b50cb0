import { DECK, rankOf } from '../lib/cards.js';
import { LiveRound } from '../lib/live_round.js';

const [PLAYER, BANKER, TIE, PLAYER_PAIR, BANKER_PAIR] = ['0', '1', '2', '3', '4'];
const ODDS = { [PLAYER]: 2, [BANKER]: 1.95, [TIE]: 9 };
// By the banker's points: the values of the player's third card against which the banker draws.
const BANKER_DRAWS = ['0123456789', '0123456789', '0123456789', '012345679', '234567', '4567', '67', ''];

const points = (cards) => cards.reduce((sum, card) => sum + Math.min(rankOf(card), 10), 0) % 10;
const pair = ([first, second]) => (rankOf(first) === rankOf(second) ? '1' : '0');

function draw(random) {
  const shoe = random.shuffled(DECK);
  const [player, banker] = [shoe.splice(0, 2), shoe.splice(0, 2)];
  if (Math.max(points(player), points(banker)) < 8) {
    if (points(player) <= 5) player.push(shoe.pop());
    const third = player[2];
    if (third ? BANKER_DRAWS[points(banker)].includes(points([third])) : points(banker) <= 5)
      banker.push(shoe.pop());
  }
  const lead = points(player) - points(banker);
  return {
    // In the table's slots: a third card that was not drawn leaves its slot empty.
    cards: [0, 1, 2].flatMap((turn) => [player[turn] ?? '', banker[turn] ?? '']),
    winning: lead > 0 ? PLAYER : lead < 0 ? BANKER : TIE,
    player_pair: pair(player),
    banker_pair: pair(banker),
  };
}

// A tie gives the sides' stakes back.
function pays(bet, { winning, player_pair, banker_pair }) {
  if (bet === PLAYER_PAIR) return 12 * player_pair;
  if (bet === BANKER_PAIR) return 12 * banker_pair;
  return bet === winning ? ODDS[bet] : winning === TIE ? 1 : 0;
}

export default (server) =>
  new LiveRound(server, {
    name: 'baccarat',
    title: 'Baccarat',
    timerRequest: 'ander_bahar_timer',
    placeBet: { path: '//api/Baccarat/place_bet' },
    getResult: { path: '//api/baccarat/get_result' },
    bets: [PLAYER, BANKER, TIE, PLAYER_PAIR, BANKER_PAIR],
    pause: 10,
    draw,
    pays,
  });
