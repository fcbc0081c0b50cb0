#pragma once

#include "cardroom/table_seat.h"
#include "core/windows/popups.h"
#include "engine/net/socket_io.h"

struct TableSeatRow {
    TableSeat* place = nullptr;
};
BOOST_DESCRIBE_STRUCT(TableSeatRow, (), (place))

// A seat at a table that the server runs. Moves go out as socket events; the server's "trigger" only says
// that something changed, and the table then fetches its whole status.
class CardTable : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    Q_PROPERTY(TableSeat* myself READ Myself CONSTANT)
    ROWS(TableSeatRow, seats)  // The player's own comes first.
    PROPERTY(QString, tableId)
    PROPERTY(QString, info)
    PROPERTY(int, chaaltimer)            // The seconds left of the turn,
    PROPERTY(int, turnTime, 30)          // of the thirty that a turn lasts.
    PROPERTY(bool, turnDialShown, true)  // Some tables take the dial of a turn away once its seconds are out.
    PROPERTY(QString, sockettimertext)   // The same, as the server sent them.
    PROPERTY(bool, disconnected)
    PIECE(PopUpUtil, settings, app.clock)

public:
    explicit CardTable(Services& services);

    // The lobby opens on the server's answer, or at once if none can come.
    Q_INVOKABLE void leave();

    TableSeat* Myself() const { return seats[0].place; }

protected:
    template <std::derived_from<TableSeat> Seat>
    std::vector<Seat*> AddSeats(int count) {
        std::vector<Seat*> added;
        for (int i = 0; i < count; ++i) {
            auto* seat = added.emplace_back(new Seat(app));
            seat->setParent(this);
            seats.Append({seat});
        }
        ShowStoredSelf();
        return added;
    }

    virtual void GetTable() = 0;
    virtual void CALL_Leave_table() = 0;
    // Whether an answer to "get-table" that is no refusal seats the player. At a rummy table any does: the
    // server follows it with "trigger".
    virtual bool Seats(const cardroom::SocketResponse&) const { return true; }
    virtual void OnSeated() {}
    virtual Routine Poll() = 0;

    void Open(const QString& nameSpace, const QString& timerEvent);
    void StartGame() { socket.Emit("start-game", Session()); }
    void GoHome();

    cardroom::basicID Session() const { return {Me(), app.configuration.GetToken()}; }
    QString Me() const { return app.configuration.GetId(); }

    // Yields nothing if a later request has been answered meanwhile.
    template <Record Status>
    Task<std::optional<Status>> FetchStatus(Encoding encoding, Route route) {
        const int number = ++asked_;
        const Fields form{
            {"user_id", Me()}, {"table_id", tableId()}, {"game_id", gameId}, {"token", Session().token}};
        Status status = co_await app.api.Send<Status>(encoding, route, form);
        if (number <= answered_) co_return std::nullopt;
        answered_ = number;
        co_return status;
    }
    void ForgetPolls() { answered_ = asked_; }

    void ShowInfo(const cardroom::TableStatus& status, const QString& game);
    // Tells whether the player is among them.
    bool showTableUsers(std::vector<cardroom::TableUser> users);
    // The number of that player's seat, or -1.
    int SeatOf(const QString& userId) const;

    SocketIo socket;
    QString gameId;

private:
    void ShowStoredSelf();
    void OnGetTable(const QString& text);

    int asked_ = 0;
    int answered_ = 0;
};
