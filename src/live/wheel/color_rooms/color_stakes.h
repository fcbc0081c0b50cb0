#pragma once

#include <QSet>
#include <QVariantMap>

#include "engine/json.h"
#include "engine/property.h"

// What the player has on each option in one round.
class ColorStakes : public QObject {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(QVariantMap, labels)  // By bet code; an option without a stake has none.

public:
    void Clear();
    // Big and small exclude each other from the moment that one is sent, whatever its reply.
    void NoteSent(const QString& code) { sent_.insert(code); }
    bool Excludes(const QString& code) const;
    void Add(const QString& code, int amount);
    // Shows the stakes that a status reports.
    void Restore(const Json& status);

private:
    void Label(const QString& code, std::int64_t amount);

    QHash<QString, std::int64_t> totals_;
    QSet<QString> sent_;
};
