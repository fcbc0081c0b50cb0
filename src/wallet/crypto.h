#pragma once

#include "account/panels/lobby_panel.h"

// Adding cash in a crypto currency: the server names an address and an amount for the rupees typed.
class Crypto : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    INPUT(QString, amounttext)
    PROPERTY(QString, paynowtext)  // The value in dollars; after an order, what to send.
    PROPERTY(bool, loading)
    PROPERTY(QString, addresstext)
    PROPERTY(QImage, qrCodeImage)

public:
    explicit Crypto(Services& services);

    Q_INVOKABLE void OnRedeem();
    Q_INVOKABLE void copytext();

private:
    void OnShown() override { reset(); }
    void reset();
    // Of the typed amount; empty if that is no number or no rate is stored.
    QString Dollars() const;
    Routine PostRedeem(QString dollars, QString rupees);
};
