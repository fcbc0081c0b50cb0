#pragma once

#include "cardroom/table_records.h"
#include "core/controller.h"
#include "core/pictures/remote_picture.h"

// One place at a card table, with its turn timer.
class TableSeat : public Controller {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(bool, occupied)
    PROPERTY(QString, name)
    PROPERTY(QString, wallet)
    PROPERTY(QImage, picture)
    PROPERTY(bool, waiting, true)  // Seated, but not dealt into this game.
    PROPERTY(bool, packed)
    PROPERTY(bool, timerShown)

public:
    using Controller::Controller;

    bool Holds(const QString& userId) const { return occupied() && id_ == userId; }
    const QString& Id() const { return id_; }

    void Show(const cardroom::TableUser& user) {
        if (std::exchange(id_, user.user_id) != user.user_id) {
            waiting = true;
            packed = false;
        }
        occupied = !id_.isEmpty() && id_ != "0";
        name = user.name;
        wallet = FormatNumber(user.wallet);
        avatar_.Set(occupied() ? user.profile_pic : QString());
    }

    // Every status of a turn calls it; the delay counts from the first.
    void StartChaal(Seconds delay) {
        if (!timerShown() && !display_.Running()) display_.Start(ShowTimer(delay));
    }

    // Tells whether the turn had been on display.
    bool StopChaal() {
        const bool wasShown = timerShown();
        display_.Stop();
        timerShown = false;
        return wasShown;
    }

private:
    Routine ShowTimer(Seconds delay) {
        co_await Wait(delay);
        timerShown = true;
    }

    QString id_;
    RemotePicture avatar_{app.images, [this](const QImage& image) { picture = image; }};
    RoutineGroup display_;
};
