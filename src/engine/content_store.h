#pragma once

#include <QDir>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/actor.h"
#include "engine/json.h"
#include "engine/net/http.h"

// One row of the catalogue that ships with the build.
struct ContentGroup {
    QString key;
    QString file;
    std::int64_t size = 0;
    QString sha256;
};
BOOST_DESCRIBE_STRUCT(ContentGroup, (), (key, file, size, sha256))

// Downloads, keeps and mounts the bundles of QML and art that scenes are made of. A bundle is code: it counts
// as present only while its bytes have the catalogue's hash.
class ContentStore : public Actor {
public:
    ContentStore(Clock& clock, HttpClient& http, QString server, QDir cache,
                 std::vector<ContentGroup> groups);
    ~ContentStore() override;

    static std::vector<ContentGroup> ReadCatalogue(const QString& file);

    bool Has(const QString& key) const { return Find(key) != nullptr; }
    // Nothing for a key that the catalogue lacks.
    std::optional<std::int64_t> GetDownloadSize(const QString& key) const;

    // Reports the fraction once a frame and yields whether the group is now present. A second caller joins
    // the download that runs.
    Task<bool> Download(QString key, std::function<void(double)> progress);

    // Makes the group's files readable under qrc:/ for the rest of the run.
    bool Mount(const QString& key);

private:
    struct Transfer {
        double progress = 0;
        std::optional<bool> succeeded;
    };

    const ContentGroup* Find(const QString& key) const;
    // The group's file is in the cache with the catalogue's bytes.
    bool IsCached(const ContentGroup& group) const;
    Routine Fetch(ContentGroup group, std::shared_ptr<Transfer> transfer);

    HttpClient& http_;
    QString server_;
    QDir cache_;
    std::vector<ContentGroup> groups_;
    std::map<QString, std::shared_ptr<Transfer>> transfers_;
    struct MountedBundle {
        std::unique_ptr<QFile> file;  // Keeps the mapping.
        const uchar* bytes = nullptr;
    };
    std::map<QString, MountedBundle> mounted_;
};
