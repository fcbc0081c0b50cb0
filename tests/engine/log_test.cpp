/*
 * Checks that MaskSecrets hides secrets in JSON, escaped JSON, form fields and plain text, while
 * other members stay readable.
 */
#include "engine/log.h"

#include "support/world.h"

namespace {

TEST(Log, MasksSecretsInEveryShape) {
    // The plain sentence below has no key to tell that a secret follows, so the value itself is
    // registered.
    KeepOutOfLog("SECRET-by-value");
    // Among the shapes are a value with an escaped quote inside and one whose closing quote was
    // cut off.
    for (const char* line : {
             R"({"token":"SECRET","id":1})",
             R"({"new_password": "a \" SECRET"})",
             R"({"acc_no":"SECRET","ifsc_code":"SECRET","aadhar_no":"SECRET","pan_no":"SECRET"})",
             R"(["event","{\"token\":\"SECRET\"}"])",
             R"({"token":"SECRET cut sh)",
             "user_id=7&token=SECRET&otp=SECRET",
             "Invalid session SECRET-by-value",
         }) {
        EXPECT_FALSE(MaskSecrets(line).contains("SECRET")) << MaskSecrets(line).toStdString();
    }
    EXPECT_EQ(MaskSecrets(R"({"token":"x","wallet":"12.50"})"), R"({"token":***,"wallet":"12.50"})");
}

}  // namespace
