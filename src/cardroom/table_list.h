#pragma once

#include "cardroom/table_records.h"
#include "core/controller.h"

struct TableListRow {
    QStringList cells;
};
BOOST_DESCRIBE_STRUCT(TableListRow, (), (cells))

// The kinds of table that a game offers. Its rows are always those of the latest request.
class TableList : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    ROWS(TableListRow, rows)
    PROPERTY(bool, loading)
    PROPERTY(QStringList, headings)  // What each of the rows' cells holds.

public:
    using Controller::Controller;

    Q_INVOKABLE void Play(int row) {
        if (rows.Has(row)) Join(tables_[row]);
    }
    Q_INVOKABLE void LoadHomeScene() { app.scenes.LoadDynamicScene(scene::kHomePage); }

protected:
    virtual void ShowTableListing(cardroom::ResponseData reply) = 0;
    virtual QStringList Cells(const cardroom::TableData& table, const QString& number) const = 0;
    virtual void Join(const cardroom::TableData& table) = 0;

    void Request(Encoding encoding, Route route, Fields form) {
        rows.Clear();
        request_.Restart(Fetch(encoding, route, std::move(form)));
    }

    // Empties the list, and drops the answer that it awaits.
    void Forget() {
        request_.Stop();
        loading = false;
        rows.Clear();
    }

    // The form of the lists that name the seat count between the player and the token.
    Fields FormFor(const QString& players) const {
        return {{"user_id", app.configuration.GetId()},
                {"no_of_players", players},
                {"token", app.configuration.GetToken()}};
    }

    void List(std::vector<cardroom::TableData> tables) {
        tables_ = std::move(tables);
        for (const auto& table : tables_) {
            QStringList cells = Cells(table, QString::number(rows.count() + 1));
            for (const int column : amounts) {
                if (column < cells.size()) cells[column].prepend(QStringLiteral("₹"));
            }
            rows.Append({cells});
        }
    }

    QList<int> amounts;  // The columns that hold rupees.

private:
    Routine Fetch(Encoding encoding, Route route, Fields form) {
        loading = true;
        auto reply = co_await Try(app.api.Send<cardroom::ResponseData>(encoding, route, std::move(form)));
        loading = false;
        if (reply) ShowTableListing(std::move(*reply));
    }

    std::vector<cardroom::TableData> tables_;
    RoutineGroup request_;
};
