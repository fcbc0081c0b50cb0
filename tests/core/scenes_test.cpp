/*
 * Follows content from download to scene: the entry screen, the game tiles, the scene loader, and
 * the popups and toasts shown on the way. A tiny real resource bundle is served as the download,
 * and a catalogue made from the same bytes decides what may be mounted. Time passes only where a
 * test says so, which lets the tests look between two steps of an animation or a load.
 */
#include <QCryptographicHash>

#include "core/scenes/loader_script.h"
#include "core/scenes/loading_manager.h"
#include "core/windows/popups.h"
#include "support/world.h"

namespace {

// The smallest resource file that mounts: a header and an empty root.
const QByteArray kBundle = QByteArray::fromHex("7172657300000001000000140000001400000014") +
                           QByteArray::fromHex("0000000000020000000000000001");

// Size and hash come from kBundle itself, so a download fits the catalogue only if it has exactly
// these bytes.
ContentGroup Group(const QString& key) {
    return {key, key + ".rcc", kBundle.size(),
            QCryptographicHash::hash(kBundle, QCryptographicHash::Sha256).toHex()};
}

class Scenes : public testing::Test, protected World {
protected:
    Scenes() : World({Group("Login-Home"), Group("point")}) {
        // An empty object is enough for a scene here; what matters is that it needs the "point"
        // group first.
        app.stage.Add({.name = "PointTable", .group = "point"}, [] { return std::make_unique<QObject>(); });
    }

    void Serve(const QByteArray& bytes) {
        http.Waiting(".rcc").Answer({200, "OK", bytes});
        Pass(20ms);
    }
};

TEST_F(Scenes, TheEntryDownloadsOnceAndChoosesByTheStoredId) {
    {
        LoadingManager entry(app);
        entry.CheckAndDownload();
        Pass(200ms);
        // 12.5 percent must show as 12, not rounded up to 13.
        entry.download.UpdateProgress(0.125);
        EXPECT_EQ(entry.download.label(), "Downloading.. 12%");
        http.Waiting("https://content/content/Login-Home.rcc").Fail();
        Pass(1s);
        EXPECT_EQ(app.stage.current(), "");

        // The same entry must be able to try again after a failed download.
        entry.CheckAndDownload();
        Pass(200ms);
        Serve(kBundle);
        Pass(300ms);
        EXPECT_EQ(entry.download.label(), "Downloading.. 100%");
        EXPECT_EQ(app.stage.current(), "LoginRegister");
    }
    SignIn();
    // With an id stored, the entry goes to HomePage. The request count stays at two, one failed
    // and one good, because the cached bundle is used.
    LoadingManager entry(app);
    entry.CheckAndDownload();
    Pass(2s);
    EXPECT_EQ(app.stage.current(), "HomePage");
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(Scenes, ATileOpensOnlyWhatMatchesTheCatalogue) {
    LoaderScript tile(app);
    QByteArray tampered = kBundle;
    // Keeps the length and changes only the last byte, so the size check passes and the hash has
    // to catch it. The chopped bundle covers the wrong size.
    tampered.back() = 2;
    for (const QByteArray& bytes : {kBundle.chopped(1), tampered}) {
        tile.CheckAndDownload("point");
        tile.CheckAndDownload("point");
        Serve(bytes);
        EXPECT_THAT(LastToast().toStdString(), testing::HasSubstr("failed"));
        EXPECT_FALSE(tile.download.shown());
    }
    EXPECT_EQ(http.sent.size(), 2u) << "a second tap starts no second download";

    tile.CheckAndDownload("point");
    Serve(kBundle);
    EXPECT_EQ(LastToast(), "Download Successfully...");

    QFile cached(folder.filePath("content/point.rcc"));
    ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    // Spoils the cached file after a good download. Mounting must refuse it, and the next tap must
    // download again rather than open the scene.
    cached.write(tampered);
    cached.close();
    EXPECT_FALSE(app.content.Mount("point"));
    tile.CheckAndDownload("point");
    Serve(kBundle);

    tile.CheckAndDownload("point");
    Pass(1s);
    EXPECT_EQ(app.stage.current(), "PointTable");
    EXPECT_EQ(app.gui.windows.count(), 0);
}

TEST_F(Scenes, AFailedLoadClosesThePopupAndKeepsTheScene) {
    app.scenes.LoadDynamicScene("HomePage");
    Pass(1s);
    app.scenes.LoadDynamicScene("PointTable");
    // With the download unanswered, the popup has to stay up however long this takes.
    Pass(10s);
    EXPECT_EQ(app.gui.windows.count(), 1);
    http.Waiting(".rcc").Fail();
    Pass(0.5s);
    EXPECT_EQ(app.gui.windows.count(), 1) << "the bar ends and a second passes";
    Pass(1s);
    EXPECT_EQ(app.gui.windows.count(), 0);
    EXPECT_EQ(app.stage.current(), "HomePage");
    EXPECT_TRUE(clock.Idle());
}

TEST_F(Scenes, TheNewSceneArrivesWhenReadyAndTheLoadEndsASecondAfterTheBar) {
    app.scenes.LoadDynamicScene("HomePage");
    Pass(300ms);
    EXPECT_EQ(app.stage.current(), "HomePage");
    EXPECT_EQ(app.gui.windows.count(), 0) << "the popup went with the old scene";
    // The scene is in place, but 1.2 seconds after the start the load is still running; it is over
    // by 2.2 seconds.
    Pass(900ms);
    EXPECT_FALSE(clock.Idle());
    Pass(1s);
    EXPECT_TRUE(clock.Idle());
}

TEST_F(Scenes, AnInterruptedPopupStillReachesFullSize) {
    PopUpUtil popup(clock);
    // Each round cancels the opening after 60 ms. If an opening took its final size from the scale
    // it finds, these rounds would leave the popup smaller than 1.
    for (int i = 0; i < 3; ++i) {
        popup.ButtonClick();
        Pass(60ms);
        popup.ButtonCancel();
        Pass(160ms);
    }
    popup.ButtonClick();
    Pass(1s);
    EXPECT_TRUE(popup.shown());
    EXPECT_EQ(popup.scale(), 1);
}

TEST_F(Scenes, ANewToastGetsItsFullTime) {
    app.common.ShowToast("first");
    Pass(2s);
    app.common.ShowToast("second");
    // The first toast's three seconds would end one second into this wait. The second must last
    // until three seconds after its own start.
    Pass(2.9s);
    EXPECT_TRUE(app.toast.shown());
    Pass(0.1s);
    EXPECT_FALSE(app.toast.shown());
}

}  // namespace
