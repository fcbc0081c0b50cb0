/*
 * Checks how pictures enter the app, from the gallery and from the server, and how sprite frames
 * advance. Gallery picks run as routines that fill an upload holder and a preview; a RemotePicture
 * turns names into requests and hands the image to a callback. Replies are given by hand, so they
 * can fail or arrive in the wrong order.
 */
#include <QBuffer>

#include "core/pictures/remote_picture.h"
#include "core/pictures/sprite_animation_loader.h"
#include "support/world.h"

namespace {

// The width is the picture's identity: tests compare widths to learn which image arrived.
QByteArray Png(int width) {
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

class Pictures : public WorldTest {
protected:
    void Pick(const QString& target, const QByteArray& bytes) {
        QFile file(folder.filePath("picked"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        platform.nextPick = file.fileName();
        // The pick runs as a routine, so its result is there only after some time has passed.
        picks.Start(app.images.OpenGallery(target, preview));
        Pass(20ms);
    }

    Property<QImage> preview{[] {}};
    // Declared after preview so that it is destroyed first; a routine still running would
    // otherwise write to a preview that is gone.
    RoutineGroup picks;
};

TEST_F(Pictures, APickGoesToItsOwnHolderUnlessItIsNoPicture) {
    Pick("ticket", Png(2));
    // Neither unreadable bytes nor an unknown target may disturb the first pick, so width 2
    // survives both.
    Pick("ticket", "not a picture");
    Pick("elsewhere", Png(3));
    EXPECT_EQ(app.images.uploads.base64forimgticket, QString(Png(2).toBase64()));
    EXPECT_EQ(preview().width(), 2);
    EXPECT_TRUE(app.images.uploads.base64forimgrofile.isEmpty());
    EXPECT_TRUE(app.player.profile_image().isNull());

    Pick("profile", Png(4));
    EXPECT_EQ(app.images.uploads.base64forimgrofile, QString(Png(4).toBase64()));
    EXPECT_TRUE(app.player.profile_image().isNull()) << "the header waits for the server";
    app.player.profile_image = QImage::fromData(Png(4));
    // Emptying the preferences also drops pending uploads and the header picture.
    app.preferences.DeleteAll();
    EXPECT_TRUE(app.images.uploads.base64forimgticket.isEmpty());
    EXPECT_TRUE(app.player.profile_image().isNull());
}

TEST_F(Pictures, ASeatFetchesEachNameOnceAndTheNewestWins) {
    RemotePicture seat(app.images, [&](const QImage& image) { preview = image; });
    for (const char* file : {"old.png", "new.png", "new.png"}) seat.Set(file);
    http.Waiting("/data/post/new.png").Answer({200, "", Png(2)});
    // The older request is answered last and must not replace the newer picture.
    http.Waiting("/data/post/old.png").Answer({200, "", Png(1)});
    EXPECT_EQ(preview().width(), 2);

    seat.Set("");
    EXPECT_TRUE(preview().isNull());
    EXPECT_EQ(http.sent.size(), 2u);
}

TEST_F(Pictures, ASeatAsksAgainForAPictureThatDidNotArrive) {
    RemotePicture seat(app.images, [&](const QImage& image) { preview = image; });
    seat.Set("face.png");
    http.Waiting("/data/post/face.png").Fail();

    seat.Set("face.png");
    ASSERT_EQ(http.sent.size(), 2u);
    http.Waiting("/data/post/face.png").Answer({200, "", Png(2)});
    EXPECT_EQ(preview().width(), 2);
}

TEST_F(Pictures, ANameFromTheServerIsOneFileOfItsFolder) {
    RemotePicture seat(app.images, [&](const QImage& image) { preview = image; });
    // Names with a separator, and the two dot names, send no request at all.
    for (const char* file : {"../x.png", "a/b.png", "a\\b.png", "..", "."}) seat.Set(file);
    EXPECT_TRUE(http.sent.empty());

    // The percent sign is encoded too, so "%2F" becomes "%252F" and stays part of the file name
    // instead of turning into a slash.
    seat.Set("my face?#1%2F.png");
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].request.url, "https://web/data/post/my%20face%3F%231%252F.png");
}

TEST_F(Pictures, AnAnimationLoopsOverTheFramesThatExist) {
    // The range runs from 10 to 13, but after 11 the animation is back at 10: missing frames are
    // skipped.
    SpriteAnimationLoader animation(clock, {"ui", "crowd", 10, 13, 100ms});
    animation.Play();
    Pass(100ms);
    EXPECT_EQ(animation.frame(), "ui/crowd00011");
    Pass(100ms);
    EXPECT_EQ(animation.frame(), "ui/crowd00010");
}

}  // namespace
