// The rules of a game of eight areas, of which one wins: the better an area pays, the more seldom it does.
// `odds` are those of the codes "1" to "8".
export function ringRules(odds) {
  const bets = odds.map((_, index) => String(index + 1));
  const drum = bets.flatMap((bet, index) => Array(Math.round(200 / odds[index])).fill(bet));
  return {
    bets,
    draw(random) {
      const winning = random.pick(drum);
      return { winning, cards: [winning] };
    },
    pays: (bet, { winning }) => (bet === winning ? odds[bet - 1] : 0),
  };
}
