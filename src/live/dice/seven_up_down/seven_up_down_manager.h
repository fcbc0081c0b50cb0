#pragma once

#include "live/common/live_table.h"
#include "live/common/wins_strip.h"

// Two dice in a jar, with bets on a sum below, above or of seven. The status alone drives its round.
class sevenupdownmanager : public LiveTable {
    Q_OBJECT
    QML_NAMED_ELEMENT(SevenUpDownManager)  // A QML type cannot begin in lower case.
    QML_UNCREATABLE("Controllers are made in C++")
    PIECE(WinsStrip, strip, 14, game.areas)
    PROPERTY(double, jarTravel)  // From 0 at rest to 1 where the roll is shown.
    PROPERTY(bool, shaking)
    PROPERTY(int, jarSum)           // Of the dice in the jar; 0 while they show none.
    PROPERTY(int, winner, kNobody)  // The area whose result picture is up.

public:
    explicit sevenupdownmanager(Services& services);

    void ClickedArea(int area) override;

private:
    using Status = LiveStatus<>;
    enum Area { kNobody = -1, kDown, kUp, kSeven };

    void OnStatus(const QString& text);

    Routine EndGame(Status closed);
    Routine ShakeJar(int sum);
    Routine ShowResult(GameData round, int sum);
};
