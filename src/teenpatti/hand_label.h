#pragma once

#include <QStringList>

namespace teenpatti {

// The class of three cards, for the player's eyes only: "SET" down to "HIGH CARD". Throws Failure for a card
// without a rank.
QString EvaluateMyThreeCard(const QStringList& cards);

}  // namespace teenpatti
