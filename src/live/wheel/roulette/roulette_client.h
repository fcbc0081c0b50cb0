#pragma once

#include <QStringList>

#include "core/windows/popups.h"
#include "live/common/banner.h"
#include "live/common/live_records.h"
#include "live/common/round_channel.h"
#include "live/common/round_timer.h"
#include "live/wheel/roulette/bet_spaces.h"

namespace roulette {

extern const LiveGame RouletteConfig;

struct NumberRow {
    QString number;
    QString colour;  // None for what is no pocket.

    static NumberRow Of(int pocket) { return {PocketText(pocket), PocketColour(pocket)}; }
};
BOOST_DESCRIBE_STRUCT(NumberRow, (), (number, colour))

}  // namespace roulette

// What the two roulette tables share: the round, its requests and the cloth's layout.
class RouletteClient : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(RoundChannel, channel, app, roulette::RouletteConfig)
    PIECE(RoundTimer, timer)
    PIECE(Banner, banner, app)
    ROWS(roulette::BetSpace, spaces)
    ROWS(roulette::NumberRow, lastwinningprediction)
    PROPERTY(QString, roundId)
    PROPERTY(bool, gamestart)
    PROPERTY(QStringList, lit)  // The names of the spaces that are blinking on.

public:
    explicit RouletteClient(Services& services);

    Q_INVOKABLE virtual void ClickedSpace(const QString& name) = 0;
    // The name of the space under a point of the cloth; none off the spaces.
    Q_INVOKABLE QString SpaceAt(QPointF point) const;
    Q_INVOKABLE void Disconnect();

protected:
    static constexpr Seconds kBannerTime = 2s;

    // Stores the status, and yields its round.
    GameData TakeStatus(const QString& text);
    bool RoundIsOpen() const { return latest_ && latest_->Round().IsOpen(); }
    // The cells that the last status does not reach keep what they show.
    void ShowHistoryPrediction(roulette::NumberRow (*rowOf)(const QString& winning));
    Routine Blink(QStringList names, int times);

    // Any code but 200 is a refusal, and shows the server's message.
    Task<bool> PutBet(QString round, const roulette::BetSpace& space, int amount);
    // Tells the player, and yields whether they won; nothing if they had no bet. A round can pay something
    // and still be a loss to the server: that counts as a win here.
    std::optional<bool> AnnounceResult(const BetResult& result);

private:
    std::optional<LiveStatus<>> latest_;
};
