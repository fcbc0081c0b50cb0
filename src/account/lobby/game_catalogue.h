#pragma once

#include <array>

// In the order of the lobby's tabs.
enum class Category { All, Rummy, Small, Roulette, Coin, Slots };

struct CatalogueEntry {
    const char* key;  // The content group, which is also the scene's name or short name.
    const char* title;
    const char* art;
    Category category;
};

// Every game of the lobby, in the order of its tiles. One whose content group the build lacks is "Coming
// Soon".
inline constexpr auto kGameCatalogue = std::to_array<CatalogueEntry>({
    {"point", "Point Rummy", "point-rummy", Category::Rummy},
    {"teenpatti", "Teen Patti", "teen-patti", Category::Rummy},
    {"pool", "Pool Rummy", "pool-rummy", Category::Rummy},
    {"DragonTiger", "Dragon Tiger", "dragon-tiger", Category::Small},
    {"deal", "Deal Rummy", "deal-rummy", Category::Rummy},
    {"AndarBahar", "Andar Bahar", "andar-bahar", Category::Small},
    {"Baccarat", "Baccarat", "baccarat", Category::Small},
    {"RedBlack", "Red & Black", "red-black", Category::Small},
    {"Roulette", "Roulette", "roulette", Category::Roulette},
    {"SevenUpDown", "Seven Up Down", "seven-up-down", Category::Coin},
    {"Slots", "Slots", "slots", Category::Slots},
    {"ColorPrediction", "Color Prediction", "color-prediction", Category::Roulette},
    {"Aviator", "Aviator", "aviator", Category::Slots},
    {"Jackpot", "Jackpot Teen Patti", "jackpot", Category::Small},
    {"CarRoulette", "Car Roulette", "car-roulette", Category::Roulette},
    {"AnimalRoulette", "Animal Roulette", "animal-roulette", Category::Roulette},
    {"HeadTail", "Head & Tail", "head-tail", Category::Coin},
    {"JhandiMunda", "Jhandi Munda", "jhandi-munda", Category::Coin},
    {"AndarBaharPlus", "Andar Bahar Plus", "andar-bahar-plus", Category::Small},
    {"ColorVerticle", "Color Rooms", "color-rooms", Category::Slots},
    {"RouletteFlat", "Classic Roulette", "roulette-flat", Category::Roulette},
});
