// Devices of one account over one bucket whose clock stands still: every write carries the same update
// time, so only the object's generation tells one write from another.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Runtime.h"
#include "engine/testing/TestSupport.h"
#include "foundation/json/Json.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "online/cloud/CloudCompressedDataHandler.h"
#include "online/cloud/CloudPersistence.h"
#include "online/firebase/FirebaseCloudStorage.h"
#include "online/tests/FakePersistence.h"
#include "online/tests/SocialAuthProviderDouble.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/crypto/StringCryptographer.h"
#include "platform/storage/FolderObjectStore.h"

namespace {

using Platform::Storage::FolderObjectStore;
using Quorvane::Persistence::PersistenceFileManager;

const std::string FrozenUid = "frozen-user";
const std::string FrozenObject = "user/" + FrozenUid + "/CloudSave_" + FrozenUid + ".json.gzip";

/// One device: its own save, sign-in and client of the shared bucket, all under the frozen clock.
struct FrozenDevice {
    FrozenDevice(const std::filesystem::path& root, FolderObjectStore::Clock clock)
        : bucket(
              root, [] { return FrozenUid; }, clock) {
        storage.Initialize(&bucket);
        platform.state = AuthState::Connected;
        persistence.migration.passThrough = true;
        CloudPersistence::Services services;
        services.storage = &storage;
        services.available = [] { return true; };
        services.platformAuth = &platform;
        services.connectedPlatform = [] { return SocialPlatform::PlayGames; };
        services.appVersion = SemanticVersion("1.0.0");
        services.now = clock;
        store = std::make_shared<CloudPersistence>(FrozenUid, persistence, false, std::move(services));
        store->Initialize();
        store->SetSaveConflictPending(false);
        store->OnSaveWrittenElsewhere().Add([this](std::shared_ptr<CloudPersistence::SaveFile> save) {
            std::lock_guard lock(mutex);
            offered = std::move(save);
        });
    }
    ~FrozenDevice() {
        Settle();
        store.reset();
        storage.Dispose();
    }

    void Settle() {
        for (int i = 0; i < 5; ++i) {
            Quorvane::Threading::TaskRunner::Instance().WaitIdle();
            bucket.WaitIdle();
            Quorvane::Threading::MainThread::Drain();
        }
    }
    /// Runs the workers, the bucket and the main thread's queue until the task is over.
    template <class T>
    T Await(Engine::Task<T> task) {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) {
            Quorvane::Threading::TaskRunner::Instance().WaitIdle();
            bucket.WaitIdle();
            Quorvane::Threading::MainThread::Drain();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
    /// A forced flush's upload of the live save with these coins.
    bool Upload(int coins) {
        persistence.file->Model()->PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current = coins;
        CloudPersistenceUploadOptions options;
        options.IgnoreCooldown = true;
        return Await(store->UploadSaveAsync(options));
    }
    std::shared_ptr<CloudPersistence::SaveFile> Offered() {
        std::lock_guard lock(mutex);
        return offered;
    }
    /// The coins of the cloud object as it stands.
    int CloudCoins() {
        const std::string text =
            CloudCompressedDataHandler::Decompress(Await(bucket.GetBytesAsync(FrozenObject)));
        return Quorvane::Json::Deserialize<GameSaveData>(text)
            .PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1]
            .Current;
    }

    FolderObjectStore bucket;
    FirebaseCloudStorage storage;
    Testing::SocialAuthProviderDouble platform;
    Testing::FakePersistence persistence;
    std::shared_ptr<CloudPersistence> store;
    std::mutex mutex;
    std::shared_ptr<CloudPersistence::SaveFile> offered;
};

int CoinsOf(const CloudPersistence::SaveFile& save) {
    return save.Model()->PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current;
}

class CloudGenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        PersistenceFileManager::Initialize(folder.Path() / "saves");
    }
    void TearDown() override {
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }
    std::unique_ptr<FrozenDevice> Device() {
        return std::make_unique<FrozenDevice>(folder.Path() / "cloud", clock);
    }
    /// The cache file as a version that kept no generation wrote it.
    static std::string WithoutGeneration(const std::string& encrypted) {
        Quorvane::Persistence::StringCryptographer cryptographer;
        auto json = nlohmann::ordered_json::parse(cryptographer.Decrypt(encrypted));
        EXPECT_TRUE(json.contains("generation")) << "this version keeps the generation";
        json.erase("generation");
        return cryptographer.Encrypt(json.dump());
    }

    Testing::TempFolder folder;
    FolderObjectStore::Clock clock = [] {
        return std::chrono::system_clock::time_point(std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}) +
               std::chrono::milliseconds{123};
    };
};

// An upload asked for while a flush raises its event takes the model from the text that flush wrote
// (taken apart on a worker) instead of writing the model again on the main thread.
TEST_F(CloudGenerationTest, AnUploadDuringAFlushSendsTheModelAsTheFlushWroteIt) {
    auto device = Device();
    auto& live = *device->persistence.file->Model();
    live.PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current = 75;
    const std::string modelText = Quorvane::Persistence::JsonTextWriter::Write(live);
    // The flush's text in pieces that split the wrapper and the model anywhere.
    const std::string fileText = "{\"model\":" + modelText + ",\"metadata\":{\"name\":\"x\"}}";
    auto flushed = std::make_shared<Quorvane::Persistence::FlushedText>();
    for (std::size_t at = 0; at < fileText.size(); at += 5)
        flushed->Add(std::make_shared<const std::string>(fileText.substr(at, 5)));
    flushed->SetModelSpan(9, fileText.size() - 9 - modelText.size());
    device->persistence.flushingText = flushed;
    // The live model has moved on meanwhile only in this test: the upload must not look at it.
    live.PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current = 1;

    CloudPersistenceUploadOptions options;
    options.IgnoreCooldown = true;
    EXPECT_TRUE(device->Await(device->store->UploadSaveAsync(options)));
    EXPECT_EQ(
        CloudCompressedDataHandler::Decompress(device->Await(device->bucket.GetBytesAsync(FrozenObject))),
        modelText);

    // Outside a flush the live model is written.
    device->persistence.flushingText = nullptr;
    EXPECT_TRUE(device->Await(device->store->UploadSaveAsync(options)));
    EXPECT_EQ(device->CloudCoins(), 1);
}

TEST_F(CloudGenerationTest, TwoUploadsInOneMillisecondAreToldApartByTheirGeneration) {
    auto a = Device();
    auto b = Device();
    ASSERT_TRUE(a->Upload(111));
    ASSERT_TRUE(b->Await(b->store->GetLatestSaveAsync(true)));
    ASSERT_TRUE(b->Upload(222)) << "B saw A's object last: its upload goes through";
    ASSERT_TRUE(b->Upload(223)) << "its own write in the same millisecond is no foreign one";

    EXPECT_FALSE(a->Upload(333)) << "B's object has A's update time but not A's generation";
    a->Settle();
    ASSERT_TRUE(a->Offered());
    EXPECT_EQ(CoinsOf(*a->Offered()), 223);
    EXPECT_TRUE(a->store->SaveConflictPending()) << "nothing uploads over the offered save";
    EXPECT_EQ(a->CloudCoins(), 223) << "not overwritten";
}

TEST_F(CloudGenerationTest, ACacheWithoutAGenerationLoadsAndIsConfirmedByTheObjectsBody) {
    auto a = Device();
    ASSERT_TRUE(a->Upload(111));
    const auto cacheFile = PersistenceFileManager::DefaultDirectory() / CloudPersistence::LocalFilePath();
    const std::string legacy = WithoutGeneration(Testing::ReadFile(cacheFile));

    // The object is the one the old cache holds: the upload goes through, and the cache gains the
    // generation.
    Testing::WriteFile(cacheFile, legacy);
    auto c = Device();
    EXPECT_TRUE(c->store->SaveUploadOnCooldown()) << "the old cache is read";
    ASSERT_TRUE(c->Upload(444));
    EXPECT_FALSE(c->Offered());
    EXPECT_EQ(c->CloudCoins(), 444);

    // Another write in the same millisecond: the old cache's times match, its body does not.
    Testing::WriteFile(cacheFile, legacy);
    auto d = Device();
    EXPECT_FALSE(d->Upload(555));
    d->Settle();
    ASSERT_TRUE(d->Offered());
    EXPECT_EQ(CoinsOf(*d->Offered()), 444);
    EXPECT_EQ(d->CloudCoins(), 444) << "not overwritten";
}

TEST_F(CloudGenerationTest, AfterARestartWithoutTheCacheTheSavesStampStillTellsAnotherDevicesWrite) {
    auto a = Device();
    ASSERT_TRUE(a->Upload(111));
    std::shared_ptr<CloudPersistence::SaveFile> saveOfA = a->persistence.file;
    auto b = Device();
    ASSERT_TRUE(b->Await(b->store->GetLatestSaveAsync(true)));
    ASSERT_TRUE(b->Upload(222)) << "B saw A's object last";

    // A starts again: the quit deleted the cache, the save kept its stamp, and B's object has the stamp's
    // update time.
    a.reset();
    CloudPersistence::WipeFileCache();
    auto restarted = Device();
    restarted->persistence.file = saveOfA;
    EXPECT_FALSE(restarted->Upload(333)) << "B's write is not A's last one";
    restarted->Settle();
    ASSERT_TRUE(restarted->Offered());
    EXPECT_EQ(CoinsOf(*restarted->Offered()), 222);
    EXPECT_EQ(restarted->CloudCoins(), 222) << "not overwritten";

    // The device's own last write, after a restart without the cache, is no foreign one.
    std::shared_ptr<CloudPersistence::SaveFile> saveOfB = b->persistence.file;
    b.reset();
    restarted.reset();
    CloudPersistence::WipeFileCache();
    auto again = Device();
    again->persistence.file = saveOfB;
    EXPECT_TRUE(again->Upload(224));
    EXPECT_FALSE(again->Offered());
    EXPECT_EQ(again->CloudCoins(), 224);
}

}  // namespace
