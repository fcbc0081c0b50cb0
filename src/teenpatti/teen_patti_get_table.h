/*
 * A table list that asks for its rows as soon as it is built and leaves the listing itself to
 * TableList.
 */
#pragma once

#include "cardroom/table_list.h"

// The Teen Patti tables, by their boot.
class TeenPattiGetTable : public TableList {
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit TeenPattiGetTable(Services& services) : TableList(services) {
        headings = {"Boot", "Min Amount", "Pot Limit", "Online"};
        amounts = {0, 1, 2};
        OnTeenPattiClick();
    }

    // Asks for the list again.
    Q_INVOKABLE void OnTeenPattiClick();

private:
    void ShowTableListing(cardroom::ResponseData reply) override;
    // One cell for each heading, in the same order as `headings`.
    QStringList Cells(const cardroom::TableData& table, const QString&) const override {
        return {table.boot_value, table.min_amount, table.pot_limit, table.online_members};
    }
    void Join(const cardroom::TableData& table) override;
};
