#pragma once

#include <QFileInfo>
#include <QStringList>
#include <deque>

#include "engine/json.h"
#include "engine/net/http.h"
#include "engine/net/web_socket.h"
#include "engine/platform/platform.h"
#include "engine/platform/sound_output.h"

// Keeps every request until the test answers it.
class FakeHttp final : public HttpClient {
public:
    struct Sent {
        HttpRequest request;
        std::function<void(HttpReply)> done;

        Encoding SentAs() const;
        Fields AllFields() const;
        QString Field(const QString& name) const;

        // Unless the text says otherwise, `code` is 200.
        void Reply(const QString& json = "{}");
        // The text as it stands, so that a reply can leave `code` out.
        void ReplyExactly(const QString& json) { Answer({200, "OK", json.toUtf8()}); }
        void Answer(HttpReply reply);
        void Fail() { Answer({.message = "Connection refused"}); }
    };

    void Send(HttpRequest request, std::function<void(HttpReply)> done) override {
        sent.push_back({std::move(request), std::move(done)});
    }

    // Of the requests whose address ends like this: how many there were, and the oldest that is unanswered.
    int Count(const QString& ending) const;
    Sent& Waiting(const QString& ending);

    std::deque<Sent> sent;
};

// The server's end of the newest socket, speaking the real protocol.
class FakeSockets final : public WebSocketConnector {
public:
    struct Emitted {
        QString event;
        QString text;
        bool operator==(const Emitted&) const = default;
    };

    std::unique_ptr<WebSocket> Connect(const QString& url, WebSocket::Callbacks callbacks) override;

    // Completes the handshake. The heartbeat is so slow that no test meets it.
    void Accept();
    void Push(const QString& event, const QString& text);
    void Deliver(const QString& frame);
    void Cut();

    bool Open() const { return !link_.expired(); }
    QStringList TextsOf(const QString& event) const;

    int connections = 0;
    QString nameSpace;
    QStringList frames;
    std::vector<Emitted> emitted;

private:
    std::weak_ptr<WebSocket::Callbacks> link_;
};

class FakeSound final : public SoundOutput {
public:
    void PlayMusic(const QString&) override { music = true; }
    void StopMusic() override { music = false; }
    void SetMusicVolume(double share) override { musicVolume = share; }
    void PlayEffect(const QString& file) override { effects << QFileInfo(file).fileName(); }
    void StopEffects() override { ++stops; }

    bool music = false;
    double musicVolume = 1;
    QStringList effects;
    int stops = 0;
};

class FakePlatform final : public Platform {
public:
    void OpenUrl(const QString& url) override { opened << url; }
    bool ViewIntent(const QString& url) override {
        opened << url;
        return true;
    }
    void SendChooser(const QString&, const QString& text) override { shared << text; }
    bool IsPackageInstalled(const QString& package) const override { return packages.contains(package); }
    QString ClipboardText() const override { return clipboard; }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    void PickImage(std::function<void(QString)> done) override { done(std::exchange(nextPick, {})); }
    bool IsReachable() const override { return reachable; }
    void SetOrientation(Orientation turned) override { orientation = turned; }
    void KeepAwake(bool) override {}

    QStringList opened;
    QStringList shared;
    QStringList packages;
    QString clipboard;
    QString nextPick;
    bool reachable = true;
    Orientation orientation = Orientation::Landscape;
};
