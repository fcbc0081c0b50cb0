#pragma once

#include "core/windows/popups.h"

// The popup in which a stake is put together: a unit times a quantity.
class ColorSlip : public PopUpUtil {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, bettype)
    PROPERTY(QString, title)
    PROPERTY(int, unit, 1)
    PROPERTY(QString, quantityText, "1")
    PROPERTY(QString, total)

public:
    explicit ColorSlip(Clock& clock) : PopUpUtil(clock) { Recount(); }

    Q_INVOKABLE void selectamount(int contract);
    Q_INVOKABLE void OnChangeText(const QString& text);
    Q_INVOKABLE void plus();
    Q_INVOKABLE void minus();

    // Nothing for a stake that cannot be sent.
    std::optional<int> betamount() const;

private:
    void SetQuantity(int quantity);
    void Recount();
    std::int64_t Product() const { return std::int64_t{unit()} * quantity_; }

    int quantity_ = 1;
};
