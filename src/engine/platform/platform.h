#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

enum class Orientation { Landscape, Portrait };

// The system's store for one secret.
class Keyring {
public:
    virtual ~Keyring() = default;
    // Blocks; only for start-up.
    virtual std::optional<QString> Read() = 0;
    virtual void Write(const QString& secret, std::function<void(bool stored)> done) = 0;
    virtual void Erase() = 0;
};

// What the app asks of the device.
class Platform : public QObject {
    Q_OBJECT

public:
    virtual void OpenUrl(const QString& url) = 0;
    // Hands the link to whichever app takes its scheme; false if none does.
    virtual bool ViewIntent(const QString& url) = 0;
    // Lets the player choose where the text goes.
    virtual void SendChooser(const QString& title, const QString& text) = 0;
    virtual bool IsPackageInstalled(const QString& package) const = 0;

    virtual QString ClipboardText() const = 0;
    virtual void SetClipboardText(const QString& text) = 0;

    // Answers with the picked file's path, or with an empty one if the player cancels.
    virtual void PickImage(std::function<void(QString path)> done) = 0;

    virtual bool IsReachable() const = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    virtual void KeepAwake(bool awake) = 0;

Q_SIGNALS:
    void reachabilityChanged();
    void resumed();
};
