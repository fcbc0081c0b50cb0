#pragma once

#include "cardroom/table_list.h"
#include "rummy/table/variants.h"

// What the rummy lists share: the seat count, and the way to a table.
class RummyTableList : public TableList {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, players, "2")

public:
    using TableList::TableList;

protected:
    void Enter(const rummy::Variant& variant, const QString& seats, const cardroom::TableData& table);
    void ShowPointTables(cardroom::ResponseData reply);
    QStringList PointCells(const cardroom::TableData& table) const;
};

class PointRummyTableManager : public RummyTableList {
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit PointRummyTableManager(Services& services) : RummyTableList(services) { ChooseTwoPlayers(); }

    Q_INVOKABLE void ChooseTwoPlayers() { TableListingAPI("2"); }
    Q_INVOKABLE void ChooseSixPlayers() { TableListingAPI("6"); }

private:
    void TableListingAPI(const QString& seats);
    void ShowTableListing(cardroom::ResponseData reply) override;
    QStringList Cells(const cardroom::TableData& table, const QString&) const override {
        return PointCells(table);
    }
    void Join(const cardroom::TableData& table) override { Enter(rummy::kPoint, players(), table); }
};

// A lobby with a tab for each game. "Pool", "Rummy" (point) and "Ludo" (board games) list their tables;
// "Deal", "Teenpatti" and "Poker" only show their panel.
class RummyAPIManager : public RummyTableList {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, lobbyname, "Pool")

public:
    explicit RummyAPIManager(Services& services) : RummyTableList(services) { SendLobbyRequest(); }

    Q_INVOKABLE void SetLobbyName(const QString& name);
    Q_INVOKABLE void playerselectbutton(const QString& seats);
    // The deal panel's way to the deal tables.
    Q_INVOKABLE void OpenDealTables();

private:
    bool ListsPool() const { return lobbyname() == "Pool"; }
    bool ListsLudo() const { return lobbyname() == "Ludo"; }
    const rummy::Variant& Listed() const { return ListsPool() ? rummy::kPool : rummy::kPoint; }

    void SendLobbyRequest();
    void ShowTableListing(cardroom::ResponseData reply) override;
    QStringList Cells(const cardroom::TableData& table, const QString& number) const override;
    // A board game's row leads nowhere: this app holds no board game.
    void Join(const cardroom::TableData& table) override {
        if (!ListsLudo()) Enter(Listed(), players(), table);
    }
};

class DealRoundManager : public RummyTableList {
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit DealRoundManager(Services& services);

private:
    void ShowTableListing(cardroom::ResponseData reply) override;
    QStringList Cells(const cardroom::TableData& table, const QString& number) const override {
        return {number, table.boot_value, table.online_members};
    }
    void Join(const cardroom::TableData& table) override { Enter(rummy::kDeal, table.online_members, table); }
};
