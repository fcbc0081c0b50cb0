#pragma once

#include "account/panels/lobby_panel.h"
#include "core/record_table.h"

// Every credit and debit of the wallet. The rows are held only while the panel shows.
class StatementManager : public LobbyPanel {
    Q_OBJECT
    QML_CONTROLLER
    PIECE(RecordTable, list)

public:
    explicit StatementManager(Services& services);

private:
    void OnShown() override;
    Task<RecordRows> FetchAndDisplayStatements();
};
