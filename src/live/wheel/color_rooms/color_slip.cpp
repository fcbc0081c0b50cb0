/*
 * Keeps the unit, the quantity, its text and the total in step as the player taps or types.
 */
#include "live/wheel/color_rooms/color_slip.h"

#include <limits>

void ColorSlip::selectamount(int contract) {
    unit = contract;
    SetQuantity(quantity_);
}

void ColorSlip::OnChangeText(const QString& text) {
    quantityText = text;
    bool whole = false;
    const int quantity = text.toInt(&whole);
    // Text that is no whole number leaves the last quantity in force.
    if (whole) quantity_ = quantity;
    Recount();
}

void ColorSlip::plus() {
    if (quantity_ < std::numeric_limits<int>::max()) SetQuantity(quantity_ + 1);
}

void ColorSlip::minus() {
    if (quantity_ > 0) SetQuantity(quantity_ - 1);
}

std::optional<int> ColorSlip::betamount() const {
    // The product is 64 bits wide, so 1000 times 3000000 is seen to exceed an int and yields
    // nothing instead of wrapping.
    if (Product() < 1 || !std::in_range<int>(Product())) return std::nullopt;
    return static_cast<int>(Product());
}

void ColorSlip::SetQuantity(int quantity) {
    quantity_ = quantity;
    quantityText = QString::number(quantity);
    Recount();
}

void ColorSlip::Recount() {
    total = "Total contract money is: " + QString::number(Product());
}
