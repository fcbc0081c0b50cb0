const bet = ({ amount, won, commission = 0 }) => ({
  amount: String(amount),
  user_amount: String(won),
  comission_amount: String(commission),
});
const rummyGame = (play) => ({ game_id: String(play.roundId), ...bet(play) });
const rummyTable = ({ roundId, won, commission = 0 }) => ({
  game_id: String(roundId),
  user_amount: String(won),
  commission_amount: String(commission),
});
const teenPattiHand = ({ amount, won, commission = 0 }) => ({
  invest: String(amount),
  winning_amount: String(won),
  admin_commission: String(commission),
});

// By the end of the route: the games whose plays it lists, the name of its list, and an entry's members. The crash
// game serves its own.
const HISTORIES = {
  wallet_history: [/^ander_bahar$/],
  wallet_history_andar_bahar_plus: [/^ander_bahar_plus$/],
  wallet_history_animal_roulette: [/^animal_roulette$/],
  wallet_history_baccarat: [/^baccarat$/],
  wallet_history_car_roulette: [/^car_roulette$/],
  wallet_history_color_prediction: [/^color_prediction/],
  wallet_history_dragon: [/^dragon_tiger$/],
  wallet_history_head_tail: [/^head_tail$/],
  wallet_history_jackpot: [/^jackpot$/],
  wallet_history_red_black: [/^red_black$/],
  wallet_history_roulette: [/^roulette$/],
  wallet_history_seven_up: [/^seven_up_down$/],
  wallet_history_rummy_deal: [/^rummy_deal$/, 'GameLog', rummyTable],
  wallet_history_rummy_pool: [/^rummy_pool$/, 'GameLog', rummyTable],
  rummy_gamelog_history: [/^rummy$/, 'RummyGameLog', rummyGame],
  teenpatti_gamelog_history: [/^teenpatti$/, 'TeenPattiGameLog', teenPattiHand],
  jhandiMunda_gamelog_history: [/^jhandi_munda$/, 'JhandiMundalog'],
  poker_gamelog_history: [/^poker$/, 'Pokerlog'],
};

export default ({ web }) => {
  for (const [route, [games, list = 'GameLog', entry = bet]] of Object.entries(HISTORIES)) {
    web.post(`/api/User/${route}`, { fields: ['user_id', 'token'] }, (_, { plays }) => ({
      [list]: plays
        .filter(({ game }) => games.test(game))
        .map((play) => ({ ...entry(play), added_date: play.date }))
        .reverse(),
    }));
  }
};
