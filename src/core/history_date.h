#pragma once

#include <QString>
#include <optional>

// The server's "2024-03-05 14:07:00" as the lists show it: "05-Mar-24", a line break and "02:07 PM".
std::optional<QString> HistoryDate(const QString& sent);

// As above; a text in any other form is logged and shown as it came.
QString FormatDateTime(const QString& inputDateTime);
