#include "engine/content_store.h"

#include <QCryptographicHash>
#include <QResource>
#include <QSaveFile>
#include <algorithm>

#include "engine/log.h"

namespace {

struct Catalogue {
    std::vector<ContentGroup> groups;
};
BOOST_DESCRIBE_STRUCT(Catalogue, (), (groups))

bool Matches(const QByteArray& bytes, const ContentGroup& group) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == group.sha256.toLatin1();
}

const uchar* ResourceData(const QByteArray& bytes) {
    return reinterpret_cast<const uchar*>(bytes.constData());
}

}  // namespace

ContentStore::ContentStore(Clock& clock, HttpClient& http, QString server, QDir cache,
                           std::vector<ContentGroup> groups)
    : Actor(clock), http_(http), server_(std::move(server)), cache_(cache), groups_(std::move(groups)) {}

ContentStore::~ContentStore() {
    for (const auto& [file, bytes] : mounted_) QResource::unregisterResource(ResourceData(bytes));
}

std::vector<ContentGroup> ContentStore::ReadCatalogue(const QString& file) {
    QFile catalogue(file);
    if (!catalogue.open(QIODevice::ReadOnly)) throw Failure("Cannot read the content catalogue " + file);
    return ReadRecord<Catalogue>(catalogue.readAll()).groups;
}

const ContentGroup* ContentStore::Find(const QString& key) const {
    const auto found = std::ranges::find(groups_, key, &ContentGroup::key);
    return found == groups_.end() ? nullptr : &*found;
}

std::optional<QByteArray> ContentStore::ReadChecked(const ContentGroup& group) const {
    QFile file(cache_.filePath(group.file));
    if (file.size() != group.size || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (!Matches(bytes, group)) return std::nullopt;
    return bytes;
}

std::optional<std::int64_t> ContentStore::GetDownloadSize(const QString& key) const {
    const ContentGroup* group = Find(key);
    if (!group) return std::nullopt;
    return mounted_.contains(group->file) || ReadChecked(*group) ? 0 : group->size;
}

Task<bool> ContentStore::Download(QString key, std::function<void(double)> progress) {
    const ContentGroup* group = Find(key);
    if (!group) co_return false;

    std::shared_ptr<Transfer> transfer = transfers_[group->file];
    if (!transfer || transfer->succeeded.has_value()) {
        transfer = transfers_[group->file] = std::make_shared<Transfer>();
        Start(Fetch(*group, transfer));
    }
    while (!transfer->succeeded.has_value()) {
        progress(transfer->progress);
        co_await NextFrame();
    }
    co_return *transfer->succeeded;
}

Routine ContentStore::Fetch(ContentGroup group, std::shared_ptr<Transfer> transfer) {
    const HttpReply reply = co_await http_.Fetch({
        .url = server_ + group.file,
        .largestReply = group.size,
        .progress = [transfer,
                     size = double(group.size)](std::int64_t bytes) { transfer->progress = bytes / size; },
    });
    transfer->succeeded = false;
    if (!reply.Succeeded()) throw Failure("Cannot fetch " + group.file + ": " + reply.message);
    if (!Matches(reply.body, group)) throw Failure(group.file + " does not match the catalogue");

    cache_.mkpath(".");
    QSaveFile file(cache_.filePath(group.file));
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) < 0 || !file.commit()) {
        throw Failure("Cannot store " + group.file + ": " + file.errorString());
    }
    transfer->succeeded = true;
}

bool ContentStore::Mount(const QString& key) {
    const ContentGroup* group = Find(key);
    if (!group) return false;
    if (mounted_.contains(group->file)) return true;

    // Mounted from the very bytes that were checked, so that the file cannot change in between.
    const auto bytes = ReadChecked(*group);
    if (!bytes || !QResource::registerResource(ResourceData(*bytes))) return false;
    mounted_[group->file] = *bytes;
    return true;
}
