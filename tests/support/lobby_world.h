#pragma once

#include <QBuffer>

#include "account/session/sprite_manager.h"
#include "support/world.h"

// A signed-in player with a gallery, for the lobby and its panels.
class LobbyTest : public WorldTest {
protected:
    LobbyTest() { SignIn(); }

    static QByteArray Png(int width) {
        QImage picture(width, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QBuffer png;
        picture.save(&png, "PNG");
        return png.data();
    }

    // Tests tell pictures apart by their width.
    void ServePicture(const QString& file, int width) {
        http.Waiting(file).Answer({.status = 200, .body = Png(width)});
    }

    // Yields what an upload of the picture has to carry.
    QString PickFor(auto& slot, int width = 3) {
        QFile file(platform.nextPick = folder.filePath("picked.png"));
        file.open(QIODevice::WriteOnly);
        file.write(Png(width));
        file.close();
        slot.Pick();
        Pass(20ms);
        return Png(width).toBase64();
    }

    // Each row's cells, joined by "|".
    static QStringList Lines(const auto& table) {
        QStringList lines;
        for (const auto& row : table.rows()) lines << row.cells.join('|');
        return lines;
    }

    static Fields SessionAnd(const Fields& more = {}) {
        Fields fields{{"user_id", "7"}, {"token", "session-token"}};
        fields.insert(fields.end(), more.begin(), more.end());
        return fields;
    }

    SpriteManager session{app};
};
