#pragma once

#include "core/record_table.h"
#include "core/routes.h"
#include "engine/json.h"

namespace routes {

inline constexpr Route PurchaseHistory = WebRoute("/api/User/purchase_history");

}  // namespace routes

namespace wallet {

struct PurchaseHistoryEntry {
    QString id;
    QString price;
    QString status;
    QString utr;
    QString added_date;
};
BOOST_DESCRIBE_STRUCT(PurchaseHistoryEntry, (), (id, price, status, utr, added_date))

struct PurchaseHistoryData {
    QString message;
    LenientList<PurchaseHistoryEntry> purchase_history;
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseHistoryData, (), (message, purchase_history, code))

// The state of a purchase or a withdrawal is "0" while it is pending and "1" when it is done. Each list has
// words of its own for them.
template <class T>
T ByState(const QString& status, T pending, T done, T otherwise) {
    return status == "0" ? pending : status == "1" ? done : otherwise;
}

inline QColor StateTint(const QString& status) {
    return ByState(status, row_tint::kWaiting, row_tint::kGood, row_tint::kBad);
}

}  // namespace wallet
