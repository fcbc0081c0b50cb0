#pragma once

#include <array>
#include <span>

#include "core/controller.h"

inline constexpr std::array kChipValues{10, 50, 100, 500, 1000, 5000};

struct ChipRow {
    int value = 0;
    bool usable = false;
    bool affordable = true;
};
BOOST_DESCRIBE_STRUCT(ChipRow, (), (value, usable, affordable))

// The chips to bet with: those that the wallet covers are usable, and one of them is picked.
class ChipRail : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(ChipRow, chips)
    PROPERTY(int, picked)

public:
    explicit ChipRail(Services& services, std::span<const int> values = kChipValues);

    Q_INVOKABLE void buttonclick(int index);

    // Measures every chip against the stored wallet, or with `gameStart` false makes them all unusable. A
    // pick that the wallet no longer covers moves to the dearest chip that it does.
    void UpdateButtonInteractability(bool gameStart);
    void DisableAllButtons();
    // For a table that leaves it to the server to refuse what the wallet does not cover.
    void EnableAllButtons();

    // The picked chip's value; 0 when the wallet covers none.
    int BetAmount() const { return chips[picked()].affordable ? chips[picked()].value : 0; }
};
