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

bool Matches(QByteArrayView bytes, const ContentGroup& group) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == group.sha256.toLatin1();
}

// Reads the open file in pieces, so that checking a bundle does not hold it in memory.
bool Matches(QFile& file, const ContentGroup& group) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.size() == group.size && file.seek(0) && hash.addData(&file) &&
           hash.result().toHex() == group.sha256.toLatin1();
}

}  // namespace

ContentStore::ContentStore(Clock& clock, HttpClient& http, QString server, QDir cache,
                           std::vector<ContentGroup> groups)
    : Actor(clock), http_(http), server_(std::move(server)), cache_(cache), groups_(std::move(groups)) {}

ContentStore::~ContentStore() {
    for (const auto& [name, bundle] : mounted_) QResource::unregisterResource(bundle.bytes);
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

bool ContentStore::IsCached(const ContentGroup& group) const {
    QFile file(cache_.filePath(group.file));
    return file.open(QIODevice::ReadOnly) && Matches(file, group);
}

std::optional<std::int64_t> ContentStore::GetDownloadSize(const QString& key) const {
    const ContentGroup* group = Find(key);
    if (!group) return std::nullopt;
    return mounted_.contains(group->file) || IsCached(*group) ? 0 : group->size;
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

    // Mapped before it is checked, and checked through the same open file: the cache is only ever replaced
    // whole, so what is mapped stays the bytes that were checked. Only the pages of what a scene reads are
    // then held in memory.
    auto file = std::make_unique<QFile>(cache_.filePath(group->file));
    if (!file->open(QIODevice::ReadOnly)) return false;
    const uchar* bytes = file->map(0, file->size());
    if (!bytes || !Matches(*file, *group) || !QResource::registerResource(bytes)) return false;
    mounted_[group->file] = {std::move(file), bytes};
    return true;
}
