/*
 * Decides which chips take a tap and which one is picked, from the stored wallet and whether
 * betting is open.
 */
#include "live/common/chip_rail.h"

ChipRail::ChipRail(Services& services, std::span<const int> values) : Controller(services) {
    for (const int value : values) chips.Append({.value = value});
}

void ChipRail::buttonclick(int index) {
    if (chips.Has(index) && chips[index].usable) picked = index;
}

void ChipRail::UpdateButtonInteractability(bool gameStart) {
    if (!gameStart) return DisableAllButtons();
    const std::optional<Money> wallet = app.configuration.Balance();
    // Without a stored wallet the chips and the pick stay as they were.
    if (!wallet) return LogWarning("Invalid wallet amount.");

    chips.UpdateAll(
        [&](ChipRow& chip) { chip.usable = chip.affordable = Money::Rupees(chip.value) <= *wallet; });
    // Stepping down finds the dearest covered chip because the values ascend. With 300 rupees and
    // the 1000 chip picked (index 4), 500 fails too and the pick stops at 100, index 2.
    int pick = picked();
    while (pick > 0 && !chips[pick].affordable) --pick;
    picked = pick;
    // Even with an empty wallet the first chip takes a tap.
    chips.Update(pick, [](ChipRow& chip) { chip.usable = true; });
}

void ChipRail::DisableAllButtons() {
    // Leaves affordable alone, so BetAmount still answers by the last measured wallet.
    chips.UpdateAll([](ChipRow& chip) { chip.usable = false; });
}

void ChipRail::EnableAllButtons() {
    chips.UpdateAll([](ChipRow& chip) { chip.usable = chip.affordable = true; });
}
