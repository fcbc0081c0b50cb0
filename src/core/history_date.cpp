#include "core/history_date.h"

#include <QDateTime>
#include <QLocale>

#include "engine/log.h"

std::optional<QString> HistoryDate(const QString& sent) {
    // Read apart, because as one local moment an hour that this device's clock skips would not exist.
    const QDate day = QDate::fromString(sent.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(sent.mid(11), Qt::ISODate);
    if (day.toString(Qt::ISODate) + ' ' + time.toString(Qt::ISODate) != sent) return std::nullopt;
    if (!day.isValid() || !time.isValid()) return std::nullopt;
    return QLocale::c().toString(day, u"dd-MMM-yy") + '\n' + QLocale::c().toString(time, u"hh:mm AP");
}

QString FormatDateTime(const QString& inputDateTime) {
    const std::optional<QString> date = HistoryDate(inputDateTime);
    if (!date) LogDebug("Cannot read the date " + inputDateTime);
    return date.value_or(inputDateTime);
}
