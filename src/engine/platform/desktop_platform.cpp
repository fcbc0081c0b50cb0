/*
 * Carries out the app's device requests with Qt and the desktop's D-Bus services. Attach must come
 * first for the image picker and for turning the window, since both need the window it stores;
 * without one, PickImage answers with an empty path and SetOrientation does nothing. Attach also
 * turns changes of the window state into the resumed signal and starts the network watch after a
 * delay. Picking an image is asynchronous: PickImage keeps the callback, and FinishPick hands it
 * the answer.
 */
#include "engine/platform/desktop_platform.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QQmlComponent>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include "engine/log.h"

namespace {

using namespace std::chrono_literals;

// The watch loads a plug-in and talks to the system bus, which the first frame should not wait for.
constexpr auto kReachabilityWatchDelay = 500ms;

QDBusPendingCall CallScreenSaver(const QString& method, const QVariantList& arguments) {
    const QString name = "org.freedesktop.ScreenSaver";
    auto call = QDBusMessage::createMethodCall(name, "/org/freedesktop/ScreenSaver", name, method);
    call.setArguments(arguments);
    // Asynchronous, so a slow or absent service does not block the interface.
    return QDBusConnection::sessionBus().asyncCall(call);
}

}  // namespace

void DesktopPlatform::Attach(QQmlEngine& engine, QWindow& window) {
    engine_ = &engine;
    window_ = &window;
    connect(&window, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        const bool minimised = state == Qt::WindowMinimized;
        // Only leaving the minimised state counts as resuming; going from normal to maximised
        // changes nothing here.
        if (std::exchange(minimised_, minimised) == minimised) return;
        if (!minimised) Q_EMIT resumed();
    });
    QTimer::singleShot(kReachabilityWatchDelay, this, &DesktopPlatform::WatchReachability);
}

void DesktopPlatform::WatchReachability() {
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) return;
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
            &Platform::reachabilityChanged);
}

bool DesktopPlatform::IsReachable() const {
    const QNetworkInformation* network = QNetworkInformation::instance();
    // With no backend loaded there is no instance, and the network counts as reachable. So does an
    // unknown state, because only a definite Disconnected says no.
    return !network || network->reachability() != QNetworkInformation::Reachability::Disconnected;
}

void DesktopPlatform::OpenUrl(const QString& url) {
    ViewIntent(url);
}

bool DesktopPlatform::ViewIntent(const QString& url) {
    // Links can come from the server, and a desktop would run a local file that one names.
    const QUrl link(url);
    // A link without a scheme is relative and refused as well.
    return !link.isRelative() && !link.isLocalFile() && QDesktopServices::openUrl(link);
}

void DesktopPlatform::SendChooser(const QString& title, const QString& text) {
    // Encoding keeps a "&" in the text from starting a new mail field: "a & b" becomes
    // "a%20%26%20b".
    OpenUrl("mailto:?subject=" + QUrl::toPercentEncoding(title) + "&body=" + QUrl::toPercentEncoding(text));
}

bool DesktopPlatform::IsPackageInstalled(const QString& package) const {
    // Here a package counts as installed if a desktop entry of that name is found.
    return !QStandardPaths::locate(QStandardPaths::ApplicationsLocation, package + ".desktop").isEmpty();
}

QString DesktopPlatform::ClipboardText() const {
    return QGuiApplication::clipboard()->text();
}

void DesktopPlatform::SetClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

void DesktopPlatform::PickImage(std::function<void(QString)> done) {
    // One pick at a time: a second request is answered at once with an empty path, and the first
    // keeps its callback.
    if (pickDone_ || !window_) return done({});

    QQmlComponent component(engine_, QUrl("qrc:/qt/qml/Vantorell/Engine/platform/GalleryDialog.qml"));
    QObject* dialog =
        component.createWithInitialProperties({{"parentWindow", QVariant::fromValue(window_.data())}});
    if (!dialog) {
        LogError("File picker permission denied or not granted. " + component.errorString());
        return done({});
    }
    dialog->setParent(window_);
    pickDone_ = std::move(done);
    // The signal is declared in QML and has no C++ member to point to, hence the connection by
    // name. It is made before the dialog opens, so no answer can be missed.
    connect(dialog, SIGNAL(answered(QUrl)), this, SLOT(FinishPick(QUrl)));
    QMetaObject::invokeMethod(dialog, "open");
}

void DesktopPlatform::FinishPick(const QUrl& file) {
    // The sender is the dialog, still in the middle of emitting, so it cannot be deleted on the
    // spot.
    sender()->deleteLater();
    // The stored callback is emptied before it is called, which lets it start another pick. An
    // empty URL gives an empty path.
    if (const auto done = std::exchange(pickDone_, {})) done(file.toLocalFile());
}

void DesktopPlatform::SetOrientation(Orientation orientation) {
    // A maximised, full-screen or minimised window keeps its size.
    if (!window_ || window_->windowStates() != Qt::WindowNoState) return;
    const bool isPortrait = window_->height() > window_->width();
    if (isPortrait == (orientation == Orientation::Portrait)) return;

    // Going back to landscape restores the remembered size, because turning the portrait window
    // might give a smaller one after it was shrunk to fit.
    if (isPortrait && landscapeSize_.isValid()) return window_->resize(landscapeSize_);
    landscapeSize_ = isPortrait ? QSize() : window_->size();
    const QSize turned = window_->size().transposed();
    // Shrinks the turned size to the screen and keeps its shape: 1280x720 turns to 720x1280, and
    // with 1920x1040 available it becomes 585x1040.
    window_->resize(turned.scaled(turned.boundedTo(window_->screen()->availableSize()), Qt::KeepAspectRatio));
}

void DesktopPlatform::KeepAwake(bool awake) {
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    if (const auto cookie = std::exchange(awakeCookie_, {})) CallScreenSaver("UnInhibit", {*cookie});
    if (!awake) return;

    auto* call = new QDBusPendingCallWatcher(
        CallScreenSaver("Inhibit", {QGuiApplication::applicationName(), "A game is open"}), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid()) awakeCookie_ = reply.value();
        call->deleteLater();
    });
}
