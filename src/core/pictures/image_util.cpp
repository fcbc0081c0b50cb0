/*
 * Fetches pictures over https and takes them from the gallery, decoding both the same way.
 * GetSprite checks the file name and builds the address, GetSpriteFromURLAsync checks the address
 * and turns a Failure into a null image, and Download does the transfer. OpenGallery instead
 * throws on file problems, and fills an upload holder and a preview together.
 */
#include "core/pictures/image_util.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QUrl>

#include "core/common_util.h"

namespace {

// 10 * 2^20 = 10,485,760, handed to Fetch as the limit on a reply.
constexpr std::int64_t kLargestDownload = 10 << 20;

// Maps each target to a member of UploadHolders, so a new target needs both a field there and an
// entry here.
const std::map<QString, QString UploadHolders::*> kHolderOfTarget{
    {"profile", &UploadHolders::base64forimgrofile},
    {"ticket", &UploadHolders::base64forimgticket},
    {"passbook", &UploadHolders::base64forimgpassbook},
    {"adhar", &UploadHolders::base64forimgaadhar},
    {"pan", &UploadHolders::base64forimgpan},
    {"qr", &UploadHolders::base64forimgcrypto},
    {"manual_ss", &UploadHolders::base64forimgmanualss},
    {"usdt_screenshort", &UploadHolders::base64forimgeforusdt},
};

QImage Decode(QByteArray bytes) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);  // Photographs carry their rotation as a note.
    return reader.read();
}

}  // namespace

ImageUtil::ImageUtil(HttpClient& http, Platform& platform, MainThreadDispatcher& dispatcher,
                     const Configuration& configuration, Preferences& preferences, Toast& toast)
    : http_(http),
      platform_(platform),
      dispatcher_(dispatcher),
      configuration_(configuration),
      toast_(toast) {
    connect(&preferences, &Preferences::wiped, this, [this] { uploads = {}; });
}

bool ImageUtil::IsSecureAddress(const QString& url) {
    // Strict mode rejects a malformed address instead of repairing it.
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && address.scheme() == "https" && !address.host().isEmpty();
}

Task<QImage> ImageUtil::GetSprite(Route folder, QString file) {
    // The name is the server's: with a path in it, it would reach another folder of the host.
    if (file.contains('/') || file.contains('\\') || file == "." || file == "..") {
        LogError("A picture's name holds a path: " + file);
        co_return QImage();
    }
    co_return co_await GetSpriteFromURLAsync(configuration_.Url(folder, file));
}

Task<QImage> ImageUtil::GetSpriteFromURLAsync(QString url) {
    // The bare folder address is what an empty file name produces, so there is no picture to ask
    // for.
    if (url == configuration_.Url(routes::ProfileImage)) {
        LogDebug("URL NOT Found:");
        co_return QImage();
    }
    // Certificates are verified for https alone.
    if (!IsSecureAddress(url)) {
        LogError("A picture is fetched over https only, not from " + url);
        co_return QImage();
    }
    try {
        // Awaited inside the try, so that a Failure thrown by Download is caught here and ends in
        // the null image below.
        co_return co_await Download(url);
    } catch (const Failure& failure) {
        LogError("Error downloading image from " + url + ": " + failure.what());
    }
    co_return QImage();
}

Task<QImage> ImageUtil::Download(QString url) {
    const HttpReply reply = co_await http_.Fetch({.url = url, .largestReply = kLargestDownload});
    // An empty body counts as a failure even when the status is good.
    if (!reply.Succeeded() || reply.body.isEmpty()) {
        throw Failure("Download failed: " + (reply.message.isEmpty() ? "Unknown error" : reply.message));
    }
    LogDebug("Image data received. Processing...");
    QImage image = Decode(reply.body);
    if (image.isNull()) throw Failure("Failed to load texture from image data.");
    LogDebug("Image loaded successfully.");
    co_return image;
}

QString& ImageUtil::HolderOf(const QString& target) {
    const auto holder = kHolderOfTarget.find(target);
    if (holder == kHolderOfTarget.end()) throw Failure("Unknown image name: " + target);
    // Refers into `uploads` itself, so writing through the result changes what a form will send.
    return uploads.*holder->second;
}

Routine ImageUtil::OpenGallery(QString target, Property<QImage>& preview) {
    // Looked up first, so an unknown target throws before the gallery opens. The reference
    // survives the wait, since a wipe assigns over `uploads` in place.
    QString& holder = HolderOf(target);

    LogDebug("Opening gallery to pick an image...");
    Future<QString> picked;
    platform_.PickImage([this, resolve = picked.Resolver()](const QString& path) {
        // The platform may call back from any thread, so the dispatcher carries the answer to the
        // main thread.
        dispatcher_.Enqueue([resolve, path] { resolve(path); });
    });
    const QString path = co_await picked;
    if (path.isEmpty()) co_return CommonUtil::CheckLog("No image selected.");

    LogDebug("Image selected from gallery: " + path);
    QFile file(path);
    if (!file.exists()) throw Failure("File does not exist at path: " + path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("Exception during image loading: " + file.errorString());
    const QByteArray bytes = file.readAll();
    const QImage image = Decode(bytes);
    if (image.isNull()) co_return toast_.Show("That file is not a picture");

    // Encodes the file's own bytes, not the decoded image, so its format and rotation note are
    // kept. Both results are set after the last check, so an earlier exit leaves them as they
    // were.
    holder = QString::fromLatin1(bytes.toBase64());
    preview = image;
}
