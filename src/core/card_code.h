#pragma once

#include <QString>

// A card code is a suit ("rp" diamonds, "bl" clubs, "rs" hearts, "bp" spades) and a rank ("a", "2" to "10",
// "j", "q", "k"), or one of the printed jokers "jkr1" and "jkr2". The wire has it in upper case.

// The name of the card's picture, which is its code in lower case. A code without a picture is logged and
// gives the empty text, which a card view shows as a back.
QString CardFace(const QString& code);
