#include "engine/log.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <cstdio>
#include <mutex>

namespace {

Q_LOGGING_CATEGORY(category, "vantorell", QtInfoMsg)

// Masking a value this short would blank unrelated text.
constexpr qsizetype kShortestSecret = 8;

// Qt logs from its render and network threads too.
struct KnownSecrets {
    std::mutex lock;
    QSet<QString> values;
};

KnownSecrets& Secrets() {
    static auto* const secrets = new KnownSecrets;  // Never destroyed: lines are still logged during exit.
    return *secrets;
}

void WriteLine(QtMsgType type, const QMessageLogContext&, const QString& line) {
    const char* level = type == QtDebugMsg || type == QtInfoMsg ? "debug"
                        : type == QtWarningMsg                  ? "warning"
                                                                : "error";
    std::fprintf(stderr, "%s: %s\n", level, qUtf8Printable(MaskSecrets(line)));
}

}  // namespace

void LogDebug(const QString& line) {
    qCDebug(category).noquote() << line;
}

void LogWarning(const QString& line) {
    qCWarning(category).noquote() << line;
}

void LogError(const QString& line) {
    qCCritical(category).noquote() << line;
}

void InstallLogSink(bool withDebugLines) {
    if (withDebugLines) QLoggingCategory::setFilterRules("vantorell.debug=true");
    qInstallMessageHandler(WriteLine);
}

void KeepOutOfLog(const QString& secret) {
    if (secret.size() < kShortestSecret) return;
    const std::scoped_lock guard(Secrets().lock);
    Secrets().values.insert(secret);
}

QString MaskSecrets(QString line) {
    // A name, bare or in (possibly escaped) quotes, then ':' or '=', then a quoted or a bare value.
    static const auto* const member = new QRegularExpression(
        R"re((\b(?:\w*(?:token|password|api_?key|mobile|email|aa?dhar|passbook|ifsc|bank_|crypto_)\w*)re"
        R"re(|otp|fcm|upi|utr|pan_\w+|acc_\w+)\b\\*"?\s*[:=]\s*))re"
        R"re((\\+".*?(?:\\+"|$)|"(?:[^"\\]|\\.)*+"?|[^\s,&}\]\[{]+))re",
        QRegularExpression::CaseInsensitiveOption);
    line.replace(*member, R"(\1***)");

    const std::scoped_lock guard(Secrets().lock);
    for (const QString& secret : std::as_const(Secrets().values)) line.replace(secret, "***");
    return line;
}
