/*
 * Reads the settings from the build's values and an optional INI file, and checks them before
 * anything uses them. Load asks for each value through a small reader that falls back to a default
 * when the file or the key is absent. The first bad value throws a Failure that names the setting,
 * so a caller never gets half-checked settings.
 */
#include "core/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include "build_settings.h"
#include "engine/task.h"

namespace {

class SettingsFile {
public:
    explicit SettingsFile(const QString& path) {
        // Without a path there is no INI object, and each lookup yields its fallback.
        if (path.isEmpty()) return;
        ini_.emplace(path, QSettings::IniFormat);
        const QFileInfo file(path);
        // QSettings reports no error for a file that does not exist, hence the checks on the file
        // itself.
        if (!file.isFile() || !file.isReadable() || ini_->status() != QSettings::NoError) {
            throw Failure("Cannot read the settings file " + path + ".");
        }
    }

    QString Text(const QString& key, const QString& fallback = {}) const {
        return ini_ ? ini_->value(key, fallback).toString() : fallback;
    }

    QString Checked(const QString& key, const QString& fallback, const char* pattern,
                    const char* shape) const {
        QString value = Text(key, fallback);
        // A key that is present but empty counts as missing too.
        if (value.isEmpty())
            throw Failure("The setting " + key + " is missing: name a file with --settings.");
        // Anchored, so that the whole value must match; otherwise "nonsense" would pass for the
        // "on" within it.
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(value).hasMatch()) {
            throw Failure("The setting " + key + " must be " + shape + ".");
        }
        return value;
    }

    QString Host(const QString& key, const QString& fallback) const {
        QString host = Checked(key, fallback, R"([\w.-]+(:\d{1,5})?)", "a host name with an optional :port");
        // The pattern lets any port of up to five digits through, and QUrl then turns down one
        // such as 99999.
        if (!QUrl("https://" + host).isValid()) throw Failure("The setting " + key + " is no usable host.");
        return host;
    }

private:
    std::optional<QSettings> ini_;
};

}  // namespace

Settings Settings::Load(const QString& file) {
    const SettingsFile ini(file);
    // The API key has no value from the build, so only a named file can supply it.
    Settings settings{
        .webHost = ini.Host("web_host", kBuildWebHost),
        .socketHost = ini.Host("socket_host", kBuildSocketHost),
        .contentHost = ini.Host("content_host", kBuildContentHost),
        .apiKey = ini.Checked("api_key", {}, "[0-9a-f]{128}", "128 lower-case hexadecimal characters"),
        .caFile = ini.Text("ca_file"),
    };
    const QString keyring = ini.Checked("keyring", "on", "on|off|true|false", "on or off");
    settings.keyring = keyring == "on" || keyring == "true";
    // These three are taken as written, with no pattern to meet; an absent key keeps the default
    // from the struct.
    settings.whatsAppLink = ini.Text("whatsapp_link", settings.whatsAppLink);
    settings.telegramScheme = ini.Text("telegram_scheme", settings.telegramScheme);
    settings.telegramLink = ini.Text("telegram_link", settings.telegramLink);

    if (!settings.caFile.isEmpty()) {
        // A relative path counts from the settings file's folder, not from the working directory.
        // An absolute one stays as it is.
        settings.caFile = QFileInfo(file).dir().filePath(settings.caFile);
        if (!QFileInfo(settings.caFile).isReadable())
            throw Failure("Cannot read the ca_file " + settings.caFile + ".");
    }
    return settings;
}
