#pragma once

#include <QPointer>
#include <QSize>
#include <QUrl>

#include "engine/platform/platform.h"

class QQmlEngine;
class QWindow;

// The device as a desktop can play it: the window turns instead of the screen, minimising is the pause, a
// file dialog is the gallery, and the mail program is the send chooser.
class DesktopPlatform : public Platform {
    Q_OBJECT

public:
    void Attach(QQmlEngine& engine, QWindow& window);

    void OpenUrl(const QString& url) override;
    bool ViewIntent(const QString& url) override;
    void SendChooser(const QString& title, const QString& text) override;
    bool IsPackageInstalled(const QString& package) const override;
    QString ClipboardText() const override;
    void SetClipboardText(const QString& text) override;
    void PickImage(std::function<void(QString path)> done) override;
    bool IsReachable() const override;
    void SetOrientation(Orientation orientation) override;
    void KeepAwake(bool awake) override;

private:
    Q_SLOT void FinishPick(const QUrl& file);
    void WatchReachability();

    QQmlEngine* engine_ = nullptr;
    QPointer<QWindow> window_;
    QSize landscapeSize_;
    bool minimised_ = false;
    std::optional<uint> awakeCookie_;
    std::function<void(QString)> pickDone_;
};
