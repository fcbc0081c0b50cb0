/*
 * Checks where Preferences keeps its values: the token in the keyring if that accepts it, and
 * everything else in a JSON file. Open builds a new object over the same path and keyring, so a
 * value read back has really been stored and is not just remembered.
 */
#include "engine/preferences.h"

#include "support/world.h"

namespace {

struct FakeKeyring final : Keyring {
    std::optional<QString> Read() override { return secret; }
    void Write(const QString& value, std::function<void(bool)> done) override {
        // With answers off, nothing is kept and the caller is told so, like a keyring that
        // refuses.
        if (answers) secret = value;
        done(answers);
    }
    void Erase() override { secret.reset(); }

    bool answers = true;
    std::optional<QString> secret;
};

class StoredPreferences : public testing::Test {
protected:
    Preferences Open() { return {path, &keyring, "token"}; }
    QByteArray OnDisk() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString path = folder.filePath("preferences.json");
    FakeKeyring keyring;
};

TEST_F(StoredPreferences, KeepTheTokenInTheKeyringOrElseInAPrivateFile) {
    for (const bool answers : {true, false}) {
        keyring.answers = answers;
        Open().Set({{"id", "7"}, {"token", "the-token"}});
        // The token reaches the file only when the keyring has refused it.
        EXPECT_EQ(OnDisk().contains("the-token"), !answers);
        EXPECT_FALSE(QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
        EXPECT_EQ(Open().Get("token"), "the-token");

        Open().DeleteAll();
        EXPECT_EQ(OnDisk(), "{}");
        EXPECT_FALSE(keyring.secret);
    }
}

TEST_F(StoredPreferences, StartAfreshFromAnUnreadableFile) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text breaks off inside a key. The whole file is given up, including the id that came
    // through intact.
    file.write(R"({"id": "7", "wal)");
    file.close();

    EXPECT_EQ(Open().Get("id"), "");
    Open().Set("id", "8");
    EXPECT_EQ(Open().Get("id"), "8");
}

}  // namespace
