/*
 * Loads the wallet's statement each time the panel is shown and turns every entry into a numbered,
 * coloured row. RowOf reads the amount once and uses it for both the bracketed text and the
 * colour.
 */
#include "wallet/statement_manager.h"

#include "core/history_date.h"
#include "wallet/amounts.h"

namespace routes {

constexpr Route GameStatement = WebRoute("/api/User/getStatement");

}  // namespace routes

namespace {

struct Statement {
    QString source;
    QString source_id;
    QString amount;
    QString current_wallet;
    QString added_date;
};
BOOST_DESCRIBE_STRUCT(Statement, (), (source, source_id, amount, current_wallet, added_date))

struct StatementOutputs {
    LenientList<Statement> statement;
};
BOOST_DESCRIBE_STRUCT(StatementOutputs, (), (statement))

QString FormatBracketAmount(double amount) {
    // The plus is added by hand, while a minus comes with the number: 12.5 gives "(+12.5)" and -3
    // gives "(-3)". Zero counts as positive here.
    return (amount >= 0 ? "(+" : "(") + ShortestDecimal(amount) + ')';
}

QColor GetAmountColor(double amount) {
    // Zero is neither credit nor debit and gets yellow.
    return amount > 0 ? Qt::green : amount < 0 ? Qt::red : QColor(255, 235, 4);
}

RecordRow RowOf(const Statement& entry, const QString& number) {
    const std::optional<double> amount = wallet::Number(entry.amount);
    // The row is still shown, with the amount as the server sent it and a plain tint, so one bad
    // entry does not cost the player the whole list.
    if (!amount) LogError("The amount of statement row " + number + " is no number");
    return {{number, entry.source, entry.source_id, entry.current_wallet,
             amount ? FormatBracketAmount(*amount) : entry.amount, FormatDateTime(entry.added_date)},
            amount ? GetAmountColor(*amount) : row_tint::kPlain};
}

}  // namespace

StatementManager::StatementManager(Services& services) : LobbyPanel(services) {
    // Clears on every change of shown, so the rows go when the panel is hidden.
    connect(&popup, &PopUpUtil::shownChanged, &list, &RecordTable::Clear);
}

void StatementManager::OnShown() {
    LogDebug("Loading statements...");
    list.Clear();
    // The text goes in front of the reason if the load fails.
    list.Load(FetchAndDisplayStatements(), "Failed to fetch statements: ");
}

Task<RecordRows> StatementManager::FetchAndDisplayStatements() {
    const auto reply = co_await Ask<StatementOutputs>(routes::GameStatement);
    if (reply.statement.empty()) LogDebug("No statements available.");
    co_return NumberedRows(reply.statement, RowOf);
}
