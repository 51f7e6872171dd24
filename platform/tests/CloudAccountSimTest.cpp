#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/auth/AuthSim.h"
#include "platform/auth/CredentialLedger.h"
#include "platform/auth/PlayGamesSim.h"
#include "platform/storage/FolderObjectStore.h"

namespace {

using Platform::Auth::AuthSim;
using Platform::Auth::Credential;
using Platform::Auth::FirebaseException;
using Platform::Auth::PlayGamesSim;
using Platform::Storage::FolderObjectStore;
using Platform::Storage::StorageException;

class CloudAccountSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("velmora-cloudsim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static int CodeOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const StorageException& e) {
            return e.ErrorCode();
        } catch (const FirebaseException& e) {
            return e.ErrorCode();
        }
        return 0;
    }

    std::filesystem::path folder;
};

TEST_F(CloudAccountSimTest, PlayGamesAnswersScriptedStatusesOnItsThreadAndKeepsTheSignIn) {
    std::vector<PlayGamesSim::Status> seen;
    std::thread::id callbackThread;
    {
        PlayGamesSim sim(folder / "device");
        sim.SetScript({{PlayGamesSim::Status::Canceled, PlayGamesSim::Status::Success}, false, "p1"});
        for (int i = 0; i < 3; ++i)
            sim.Authenticate(2, [&](PlayGamesSim::Status s) {
                seen.push_back(s);
                callbackThread = std::this_thread::get_id();
            });
        sim.WaitIdle();
        EXPECT_TRUE(sim.IsAuthenticated());
        const std::string code = sim.GetServerAuthCode();
        EXPECT_EQ(code.size(), 32u);
        EXPECT_NE(sim.GetServerAuthCode(), code) << "each code is new";
        sim.ReportProgress("ach_1", 100, {});
    }
    EXPECT_EQ(seen, (std::vector<PlayGamesSim::Status>{PlayGamesSim::Status::Canceled,
                                                       PlayGamesSim::Status::Success,
                                                       PlayGamesSim::Status::Success}));
    EXPECT_NE(callbackThread, std::this_thread::get_id());

    PlayGamesSim restarted(folder / "device");
    EXPECT_TRUE(restarted.IsAuthenticated()) << "the sign-in survives a restart";
    EXPECT_EQ(restarted.Achievements().at("ach_1"), 100);
    restarted.SetScript({{}, true, "p1"});
    EXPECT_EQ(restarted.GetServerAuthCode(), "");
    restarted.SignOut();
    EXPECT_EQ(restarted.GetServerAuthCode(), "") << "no code while signed out";
    restarted.ReportProgress("ach_2", 100, {});
    EXPECT_FALSE(restarted.Achievements().contains("ach_2"));
}

TEST_F(CloudAccountSimTest, AuthAcceptsOnlyMintedCredentialsOnceAndSharesUidsThroughTheAccountTable) {
    const auto accounts = folder / "shared" / "accounts.json";
    AuthSim deviceA(folder / "a", accounts);
    AuthSim deviceB(folder / "b", accounts);
    PlayGamesSim gamesA(folder / "a");
    PlayGamesSim gamesB(folder / "b");
    for (auto* games : {&gamesA, &gamesB}) {
        games->SetScript({{}, false, "same-player"});
        games->Authenticate(2, {});
        games->WaitIdle();
    }
    const std::string code = gamesA.GetServerAuthCode();
    const auto userA = deviceA.SignInWithCredentialAsync({PlayGamesSim::Provider, code}).Result();
    const auto userB =
        deviceB.SignInWithCredentialAsync({PlayGamesSim::Provider, gamesB.GetServerAuthCode()}).Result();
    EXPECT_EQ(userA->UserId, userB->UserId) << "one account on two devices";
    EXPECT_EQ(userA->UserId.size(), 28u);

    EXPECT_NE(CodeOf([&] {
                  deviceA.SignInWithCredentialAsync({PlayGamesSim::Provider, code}).Result();
              }),
              0)
        << "a code is used once";
    EXPECT_NE(CodeOf([&] {
                  deviceA.SignInWithCredentialAsync({PlayGamesSim::Provider, "made-up"}).Result();
              }),
              0);
    EXPECT_NE(CodeOf([&] { deviceA.SignInWithCustomTokenAsync("token").Result(); }), 0);
    deviceA.RefuseNext(17020);
    EXPECT_EQ(
        CodeOf([&] {
            deviceA.SignInWithCredentialAsync({PlayGamesSim::Provider, gamesA.GetServerAuthCode()}).Result();
        }),
        17020);
    deviceA.FailNext("socket closed");
    EXPECT_THROW(
        deviceA.SignInWithCredentialAsync({PlayGamesSim::Provider, gamesA.GetServerAuthCode()}).Result(),
        std::runtime_error);

    std::thread::id raisedOn;
    AuthSim restarted(folder / "b", accounts);
    restarted.StateChanged().Add([&] { raisedOn = std::this_thread::get_id(); });
    restarted.WaitIdle();
    ASSERT_TRUE(restarted.CurrentUser()) << "the user is kept across a restart";
    EXPECT_EQ(restarted.CurrentUser()->UserId, userB->UserId);
    restarted.DropUser();
    restarted.WaitIdle();
    EXPECT_FALSE(restarted.CurrentUser());
    EXPECT_NE(raisedOn, std::this_thread::get_id());
}

TEST_F(CloudAccountSimTest, ObjectStoreKeepsGenerationsAndRefusesPathsOutsideTheSignedInUsersFolder) {
    std::string uid = "u1";
    FolderObjectStore store(folder / "bucket", [&] { return uid; });
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    const auto first =
        store.PutBytesAsync("user/u1/save.json.gzip", bytes, {"application/octet-stream", "", "", {}})
            .Result();
    const auto second = store.PutBytesAsync("user/u1/save.json.gzip", bytes, {}).Result();
    EXPECT_EQ(first.generation, 1);
    EXPECT_EQ(second.generation, 2);
    EXPECT_EQ(second.creationTime, first.creationTime);
    EXPECT_EQ(store.GetBytesAsync("user/u1/save.json.gzip").Result(), bytes);
    EXPECT_EQ(store.GetMetadataAsync("user/u1/save.json.gzip").Result().generation, 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "bucket" / "user/u1/save.json.gzip.meta.json"));

    const struct {
        const char* path;
        int code;
    } cases[] = {
        {"user/u2/save.json.gzip", StorageException::NotAuthorized},
        {"user/u1/../u2/save.json.gzip", StorageException::NotAuthorized},
        {"/etc/passwd", StorageException::NotAuthorized},
        {"user/u1/save.json.gzip.meta.json", StorageException::NotAuthorized},
        {"", StorageException::NotAuthorized},
        {"user/u1/missing.json.gzip", StorageException::ObjectNotFound},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeOf([&] { store.GetBytesAsync(c.path).Result(); }), c.code) << c.path;
    EXPECT_EQ(CodeOf([&] { store.PutBytesAsync("user/u2/x", bytes, {}).Result(); }),
              StorageException::NotAuthorized);
    uid.clear();
    EXPECT_EQ(CodeOf([&] { store.GetBytesAsync("user/u1/save.json.gzip").Result(); }),
              StorageException::NotAuthorized)
        << "nothing while signed out";
}

TEST_F(CloudAccountSimTest, DamagedObjectMetadataIsRefusedAsDamagedAndFarStampsStandAtTheClocksEnd) {
    FolderObjectStore store(folder / "bucket", [] { return std::string("u1"); });
    const std::string object = "user/u1/save.json.gzip";
    ASSERT_NO_THROW(store.PutBytesAsync(object, {1, 2}, {}).Result());
    const auto meta = folder / "bucket" / (object + ".meta.json");
    auto plant = [&](const std::string& text) { std::ofstream(meta, std::ios::trunc) << text; };

    const char* damaged[] = {
        R"({"generation": 1e300})",
        R"({"generation": "2"})",
        R"({"created": -9.9e99})",
        R"({"updated": NaN})",
        R"({"contentType": 5})",
        R"({"custom": {"a": 1}})",
        R"({"generation": 18446744073709551616})",
    };
    for (const char* text : damaged) {
        plant(text);
        EXPECT_EQ(CodeOf([&] { store.GetMetadataAsync(object).Result(); }), StorageException::Unknown)
            << text;
    }

    // The largest count a stamp can hold is read, and stands at the end of what the clock holds.
    plant(R"({"created": 9223372036854775807, "updated": -9223372036854775807, "generation": 7})");
    const auto m = store.GetMetadataAsync(object).Result();
    EXPECT_EQ(m.generation, 7);
    EXPECT_GT(m.creationTime, std::chrono::system_clock::time_point{});
    EXPECT_LT(m.updatedTime, std::chrono::system_clock::time_point{});
}

TEST_F(CloudAccountSimTest, ObjectStoreFaultsApplyPerOperationPathAndCall) {
    FolderObjectStore store(folder / "bucket", [] { return std::string("u1"); });
    const std::string path = "user/u1/save.json.gzip";
    store.PutBytesAsync(path, {1, 2, 3, 4, 5, 6}, {}).Result();
    for (auto& fault : FolderObjectStore::ParseFaults(
             R"([{"operation": "get", "path": "user/u1/save.json.gzip", "call": 2, "errorCode": -13000,
                  "message": "Unexpected JSON token"},
                 {"operation": "get", "call": 3, "corruptBody": true},
                 {"operation": "metadata", "call": 1, "hang": true}])"))
        store.AddFault(fault);
    EXPECT_EQ(store.GetBytesAsync(path).Result().size(), 6u);
    try {
        store.GetBytesAsync(path).Result();
        ADD_FAILURE() << "the second read fails";
    } catch (const StorageException& e) {
        EXPECT_EQ(e.ErrorCode(), StorageException::Unknown);
        EXPECT_NE(std::string(e.what()).find("JSON"), std::string::npos);
    }
    EXPECT_EQ(store.GetBytesAsync(path).Result().size(), 3u) << "a corrupt body is cut";
    auto hung = store.GetMetadataAsync(path);
    store.WaitIdle();
    EXPECT_FALSE(hung.IsCompleted());
    EXPECT_EQ(store.GetMetadataAsync(path).Result().generation, 1);
}

}  // namespace
