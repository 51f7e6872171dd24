// A start of the whole game over the local cloud platform: it signs in by itself, reports the login,
// stores the user, and its first flush uploads the save's model.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/PlayerPrefs.h"
#include "online/cloud/User.h"
#include "persistence/compression/Compression.h"
#include "persistence/crypto/StringCryptographer.h"
#include "tests/e2e/bot/AppProcessTest.h"

namespace {

class CloudStartTest : public AppProcessTest {};

TEST_F(CloudStartTest, AStartSignsInByItselfSendsLoginAndItsFirstFlushUploadsTheSavesModel) {
    StartProcess();
    ASSERT_TRUE(StepUntil(
        [] {
            ::User* user = ApplicationSession::GetUser();
            // The user object, its cloud persistence and the connected state are awaited together,
            // because the code below dereferences the first two and builds paths from the
            // signed-in id.
            return user != nullptr && user->CloudPersistence() != nullptr &&
                   user->FirebaseAuthState() == AuthState::Connected;
        },
        2000))
        << "the start never signed in";
    ::User& user = *ApplicationSession::GetUser();
    const std::string uid = user.FirebaseId();
    ASSERT_FALSE(uid.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserId"), uid);
    auto sink = ApplicationSession::AnalyticsSinks().Firebase;
    sink->Flush();
    const auto names = sink->CapturedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "Login"), names.end());

    ASSERT_TRUE(StepUntil([&] { return Loaded() && !user.CloudPersistence()->SaveConflictPending(); }, 2000))
        << "no cloud save yet: nothing to decide";
    (void)ApplicationSession::Persistence()->Flush(false);
    // The id appears twice in the path: an id of abc gives
    // cloud/objects/user/abc/CloudSave_abc.json.gzip under the data folder.
    const auto object = dataDir / "cloud" / "objects" / "user" / uid / ("CloudSave_" + uid + ".json.gzip");
    // Flush's result is dropped above, so the stored object itself is what shows that the upload
    // arrived; it may appear some frames later.
    ASSERT_TRUE(StepUntil([&] { return std::filesystem::exists(object); }, 600));
    const std::string bytes = Testing::ReadFile(object);
    const std::string body =
        Quorvane::Persistence::Compression::Decompress(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    Quorvane::Persistence::StringCryptographer cryptographer;
    // The local save is decrypted while the cloud object is only decompressed, and the local one
    // keeps the model under a key. Comparing parsed JSON rather than text leaves key order and
    // spacing out of the result.
    const auto saveFile = nlohmann::json::parse(
        cryptographer.Decrypt(Testing::ReadFile(dataDir / "GameSaves" / "ActiveSave.json")));
    EXPECT_EQ(nlohmann::json::parse(body), saveFile.at("model"));
}

}  // namespace
