#pragma once

#include "live/common/chip_rail.h"
#include "live/wheel/roulette/flat/rotate_roulette.h"
#include "live/wheel/roulette/roulette_client.h"

namespace roulette {

struct ThrownCoin {
    QString name;  // Of its space.
    QPointF place;
    int value = 0;
    int button = 0;
    QString round;
};
BOOST_DESCRIBE_STRUCT(ThrownCoin, (), (name, place, value, button))

}  // namespace roulette

// The flat table: a coin flies to the board for each bet that the server takes, and the server does all the
// checking.
class Roulette2DManager : public RouletteClient {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(ChipRail, rail, app)
    PIECE(RotateRoulette, wheel, app.clock)
    ROWS(roulette::ThrownCoin, instantiated_coins)
    PROPERTY(QString, wallet)
    PROPERTY(QStringList, covered)  // The names of the spaces that carry a coin.

public:
    explicit Roulette2DManager(Services& services);

    void ClickedSpace(const QString& name) override;

private:
    void Onroulette_TimerResponse(const QString& text);
    void OnrouletteStatus_statusResponse(const QString& text);
    void ShowWallet();

    Routine PlceBet(QString round, const roulette::BetSpace& space, int button);
    Routine ShowWinner(GameData round);
    Routine GetResult(QString round);

    bool canBet_ = false;
    RoutineGroup spin_;
};
