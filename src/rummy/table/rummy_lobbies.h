#pragma once

#include "cardroom/table_list.h"
#include "rummy/table/variants.h"

// What the rummy lists share: the seat count, and the way to a table.
class RummyTableList : public TableList {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QString, players, "2")
    PROPERTY(QList<QString>, seatTabs, {"2 Players", "6 Players"})
    PROPERTY(int, seatTab)  // The one that `players` chose.

public:
    explicit RummyTableList(Services& services);

    Q_INVOKABLE void ChooseSeats(int tab);
    virtual void ChoosePlayers(const QString& seats) = 0;

protected:
    void Enter(const rummy::Variant& variant, const QString& seats, const cardroom::TableData& table);
    void ShowPointTables(cardroom::ResponseData reply);
    QStringList PointCells(const cardroom::TableData& table) const;
    void ShowPointColumns();
};

class PointRummyTableManager : public RummyTableList {
    Q_OBJECT
    QML_CONTROLLER

public:
    explicit PointRummyTableManager(Services& services) : RummyTableList(services) {
        ShowPointColumns();
        ChoosePlayers("2");
    }

    void ChoosePlayers(const QString& seats) override;

private:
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
    PROPERTY(QList<QString>, lobbyTabs)
    PROPERTY(int, lobby)          // The open one,
    PROPERTY(QString, lobbyname)  // by the server's name.
    PROPERTY(QString, title)
    PROPERTY(QString, poster)
    PROPERTY(QString, blurb)
    PROPERTY(bool, listed)    // The tab shows tables; else its panel.
    PROPERTY(bool, playable)  // Its tables can be joined.
    PROPERTY(QString, note)   // What the panel says.
    PROPERTY(bool, leadsToDeal)

public:
    explicit RummyAPIManager(Services& services);

    Q_INVOKABLE void ChooseLobby(int tab);
    // By the server's name; an unknown one is the first.
    void SetLobbyName(const QString& name);
    void ChoosePlayers(const QString& seats) override;
    // The deal panel's way to the deal tables.
    Q_INVOKABLE void OpenDealTables();

private:
    bool ListsPool() const { return lobbyname() == "Pool"; }
    bool ListsLudo() const { return lobbyname() == "Ludo"; }
    const rummy::Variant& Listed() const { return ListsPool() ? rummy::kPool : rummy::kPoint; }

    void ShowLobby(const QString& name);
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

    // A deal table always seats two.
    void ChoosePlayers(const QString&) override {}

private:
    void ShowTableListing(cardroom::ResponseData reply) override;
    QStringList Cells(const cardroom::TableData& table, const QString& number) const override {
        return {number, table.boot_value, table.online_members};
    }
    void Join(const cardroom::TableData& table) override { Enter(rummy::kDeal, table.online_members, table); }
};
