#pragma once

#include <QString>

// 9876543210 becomes 9876****10.
inline QString MaskMobile(const QString& mobile) {
    return mobile.size() == 10 ? mobile.first(4) + "****" + mobile.last(2) : "Invalid Mobile Number";
}

// arjun@example.com becomes ar***@example.com.
inline QString MaskEmail(const QString& email) {
    const qsizetype local = email.indexOf('@');
    if (local < 0) return "";
    return email.first(local / 2) + QString(local - local / 2, '*') + '@' + email.section('@', 1, 1);
}
