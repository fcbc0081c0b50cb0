#pragma once

#include <array>

// In the order of the lobby's tabs.
enum class Category { All, Rummy, Small, Roulette, Coin, Slots };

struct CatalogueEntry {
    const char* key;  // The content group, which is also the scene's name or short name.
    const char* art;  // The tile in art/sheets/lobby/tiles.js, which carries the title.
    Category category;
};

// Every game of the lobby, in the order of its tiles. One whose content group the build lacks is "Coming
// Soon".
inline constexpr auto kGameCatalogue = std::to_array<CatalogueEntry>({
    {"point", "point-rummy", Category::Rummy},
    {"teenpatti", "teen-patti", Category::Rummy},
    {"pool", "pool-rummy", Category::Rummy},
    {"DragonTiger", "dragon-tiger", Category::Small},
    {"deal", "deal-rummy", Category::Rummy},
    {"AndarBahar", "andar-bahar", Category::Small},
    {"Baccarat", "baccarat", Category::Small},
    {"RedBlack", "red-black", Category::Small},
    {"Roulette", "roulette", Category::Roulette},
    {"SevenUpDown", "seven-up-down", Category::Coin},
    {"Slots", "slots", Category::Slots},
    {"ColorPrediction", "color-prediction", Category::Slots},
    {"Aviator", "aviator", Category::Slots},
    {"Jackpot", "jackpot", Category::Small},
    {"CarRoulette", "car-roulette", Category::Roulette},
    {"AnimalRoulette", "animal-roulette", Category::Roulette},
    {"HeadTail", "head-tail", Category::Coin},
    {"JhandiMunda", "jhandi-munda", Category::Coin},
    {"AndarBaharPlus", "andar-bahar-plus", Category::Small},
    {"ColorVerticle", "color-rooms", Category::Slots},
    {"RouletteFlat", "roulette-flat", Category::Roulette},
});
