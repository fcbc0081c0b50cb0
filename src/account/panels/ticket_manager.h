#pragma once

#include "account/panels/lobby_panel.h"
#include "account/panels/picture_slot.h"
#include "core/record_table.h"

// The player's support tickets, and the form for a new one.
class TicketManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(RecordTable, list)
    INPUT(bool, creating)
    INPUT(QString, description)
    PROPERTY(QStringList, categories, {"Withdraw", "Deposit", "Others"})  // Their codes count from 1.
    INPUT(int, category, -1)
    PIECE(PictureSlot, screenshot, app, "ticket")

public:
    using LobbyPanel::LobbyPanel;

    Q_INVOKABLE void GenerateTicket();

private:
    void OnShown() override;
    void LoadList();
    Task<RecordRows> FetchTickets();
    Routine CreateTicket();
};
