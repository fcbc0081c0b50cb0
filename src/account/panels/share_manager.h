#pragma once

#include "core/controller.h"

// Sends the player's invitation on through another app.
class ShareManager : public Controller {
    Q_OBJECT
    QML_CONTROLLER

public:
    using Controller::Controller;

    Q_INVOKABLE void ShareLinkViaWhatsApp();
    Q_INVOKABLE void ShareLinkViaTelegram();
    Q_INVOKABLE void ShareLinkViaEmail();

private:
    QString BuildShareMessage() const;
    void Send(const QString& linkStart);
};
