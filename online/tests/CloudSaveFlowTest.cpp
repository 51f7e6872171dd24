/*
 * Runs the cloud save rules end to end on simulated devices: sign-in, upload, conflict, backup and
 * failed download. A CloudDevice supplies the user and its stores, and DeviceRules puts the save
 * model and the backup manager on top, with events and flags in place of the screens. The tests
 * change the live save, flush it, step the device until the expected state appears and then read
 * the stored objects directly from the bucket's folder. Main thread queue, runtime, save folder
 * and transfer limit are shared by the whole process, so the fixture sets them anew for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/threading/MainThread.h"
#include "online/cloud/CloudBackupManager.h"
#include "online/cloud/CloudCompressedDataHandler.h"
#include "online/cloud/CloudSaveModel.h"
#include "online/cloud/CloudStorageHandler.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "online/tests/CloudAccountWorld.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/compression/Compression.h"
#include "persistence/crypto/StringCryptographer.h"

namespace {

using Platform::Auth::PlayGamesSim;
using Platform::Storage::FolderObjectStore;
using Quorvane::Persistence::JsonTextWriter;
using Testing::CloudDevice;

// Consent is settled and granted from the start, so it does not hold back any step of these tests.
class ConsentDouble final : public IAppTrackingTransparencyModel {
public:
    Engine::Event<bool>& OnPermissionStatusChanged() override { return changed; }
    bool IsConsentDefined() const override { return true; }
    bool HasPermission() const override { return true; }
    void Initialize() override {}
    Engine::Event<bool> changed;
};

class PermissionDouble final : public INotificationPermissionRequestModel {
public:
    void AskForPermission() override { ++asked; }
    Engine::Event<bool>& OnResult() override { return result; }
    int asked = 0;
    Engine::Event<bool> result;
};

// Lets a test complete a purchase by invoking the event. The flag is true for a restored purchase
// and false for a new one.
class FulfillmentDouble final : public IIAPFulfillmentModel {
public:
    Engine::Event<>& OnOperationCompleted() override { return operation; }
    Engine::Event<const std::string&, bool>& OnPurchaseCompleted() override { return purchase; }
    void Initialize() override {}
    void Dispose() override {}
    Engine::Event<> operation;
    Engine::Event<const std::string&, bool> purchase;
};

// Notes the three cloud save reports in the order they come in.
class AnalyticsDouble final : public Testing::AnalyticsManagerDouble {
public:
    void OpenCloudSave() override { calls.push_back("OpenCloudSave"); }
    void LoadCloudSave() override { calls.push_back("LoadCloudSave"); }
    void KeepLocalSave() override { calls.push_back("KeepLocalSave"); }
    std::vector<std::string> calls;
};

/// The cloud save rules of one device, with the screens replaced by what the test decides.
struct DeviceRules {
    /// The rules' worker jobs run on the task runner unless `runOnWorker` takes them.
    explicit DeviceRules(CloudDevice& device, std::function<void(std::function<void()>)> runOnWorker = {})
        : device(device) {
        CloudSaveModel::Services services;
        services.runOnWorker = std::move(runOnWorker);
        // Looked up at each call, so a test can forbid the screen first and allow it later on the
        // same model.
        services.canShowCloudSaveConflictPopup = [this] { return canShow; };
        // The model gets the addresses of these events, and the test raises them where the game's
        // map would.
        services.sagaMapOpenStarted = &sagaMapOpens;
        services.sagaMapAnimationsFinished = &sagaMapAnimationsFinished;
        // Only keeps the save. A test that wants to play on with it has to put it into the
        // device's persistence itself.
        services.reloadWithNewSave = [this](std::shared_ptr<ICloudSaveModel::SaveFile> save) {
            reloaded = save;
        };
        model = std::make_unique<CloudSaveModel>(*device.user, device.persistence, consent, permission,
                                                 device.hub->Auth(), SemanticVersion("1.0.0"), analytics,
                                                 std::move(services));
        model->OnCloudSaveConflict().Add(
            [this](std::shared_ptr<ICloudSaveModel::SaveFile> save) { offered = save; });
        backups = std::make_unique<CloudBackupManager>(*model, fulfillment, device.persistence, *device.user);
    }
    // Goes in reverse order of construction, since the backup manager works on the model.
    ~DeviceRules() {
        backups->Dispose();
        model->Dispose();
    }

    // Only a reference: declare the rules after their device, so that they are destroyed while its
    // user, hub and persistence still exist.
    CloudDevice& device;
    ConsentDouble consent;
    PermissionDouble permission;
    FulfillmentDouble fulfillment;
    AnalyticsDouble analytics;
    Engine::Event<> sagaMapOpens;
    Engine::Event<> sagaMapAnimationsFinished;
    bool canShow = true;
    // Set when the model offers a cloud save for a decision, while reloaded is set once that save
    // has been applied.
    std::shared_ptr<ICloudSaveModel::SaveFile> offered;
    std::shared_ptr<ICloudSaveModel::SaveFile> reloaded;
    std::unique_ptr<CloudSaveModel> model;
    std::unique_ptr<CloudBackupManager> backups;
};

class CloudSaveFlowTest : public ::testing::Test {
protected:
    // Clears what an earlier test may have left in process-wide state and makes the test's thread
    // the main thread. The transfer limit is put back because one test lowers it to 300 ms.
    void SetUp() override {
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        Quorvane::Persistence::PersistenceFileManager::Initialize(folder.Path() / "saves");
        CloudStorageHandler::SetTransferLimit(CloudStorageHandler::DefaultTransferLimit);
    }
    void TearDown() override {
        // Waits for the workers first; a job still running could otherwise post into a queue that
        // has just been reset.
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    std::filesystem::path Root() const { return folder.Path() / "cloud"; }
    // Follows the folder layout of the simulated bucket: the object user/U/CloudSave_U.json.gzip
    // lies under objects/ in the cloud root.
    std::filesystem::path ObjectFile(const std::string& uid, const std::string& name) const {
        return Root() / "objects" / "user" / uid / (name + ".json.gzip");
    }
    std::string Gunzip(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        return Quorvane::Persistence::Compression::Decompress(bytes);
    }
    // Gives an empty list while the user has no folder yet. The names are sorted because a
    // directory iterator promises no order.
    std::vector<std::string> Objects(const std::string& uid) const {
        std::vector<std::string> names;
        const auto dir = Root() / "objects" / "user" / uid;
        if (std::filesystem::exists(dir))
            for (const auto& entry : std::filesystem::directory_iterator(dir))
                // Objects only: not their ".meta.json", nor the temporary files the store writes through.
                if (entry.path().string().ends_with(".json.gzip"))
                    names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    /// Signs the device in and waits until its cloud store exists.
    static void SignIn(CloudDevice& device) {
        device.hub->InitializeFirebase();
        // A failed ASSERT leaves only this helper, not the calling test, which then runs on with
        // an unconnected device.
        ASSERT_TRUE(device.RunUntil([&] { return device.Connected(); })) << "the device never connected";
    }
    // Changes the live model only; nothing reaches the cloud until a flush follows.
    static void SetCoins(CloudDevice& device, int coins) {
        auto& wallets = device.persistence.file->Model()->PlayerModel->SoftCurrencyWallets();
        wallets[MapId::Restaurant1].Current = coins;
    }

    Testing::TempFolder folder;
    Testing::LogCapture logs;
};

TEST_F(CloudSaveFlowTest, AStartSignsInByItselfAndTheFirstFlushUploadsTheModelWithItsCooldown) {
    CloudDevice device(folder.Path() / "a", Root());
    std::vector<AuthState> states;
    // Registered before the sign-in starts, or the Connecting state would be missed.
    device.hub->Auth().OnAuthStateChange().Add([&](AuthState s) { states.push_back(s); });
    DeviceRules rules(device);
    SetCoins(device, 321);
    SignIn(device);

    const std::string uid = device.user->FirebaseId();
    EXPECT_EQ(states, (std::vector<AuthState>{AuthState::Connecting, AuthState::Connected}));
    EXPECT_EQ(device.persistence.userId, uid) << "the last used user id is stored";
    EXPECT_EQ(device.user->UserId(), uid);
    // A pending conflict blocks uploads, so the flush below has to wait until the first check has
    // found that there is no cloud save.
    ASSERT_TRUE(device.RunUntil([&] { return !device.user->CloudPersistence()->SaveConflictPending(); }))
        << "no cloud save yet: nothing to decide";

    (void)device.persistence.Flush(false);
    const auto saveObject = ObjectFile(uid, "CloudSave_" + uid);
    ASSERT_TRUE(device.RunUntil([&] { return std::filesystem::exists(saveObject); }));
    // The object holds the bare model; the live save's metadata is not part of the upload.
    EXPECT_EQ(Gunzip(saveObject), JsonTextWriter::Write(*device.persistence.file->Model()));
    ASSERT_TRUE(device.persistence.file->Metadata()) << "the live save carries the cloud stamp";

    // The first upload started the cooldown, so an ordinary flush must leave 321 in the cloud.
    // Only the forced flush further down may replace it with 400.
    SetCoins(device, 400);
    (void)device.persistence.Flush(false);
    device.Settle();
    EXPECT_NE(Gunzip(saveObject).find("321"), std::string::npos) << "a second upload within 300 s is refused";
    (void)device.persistence.Flush(true);
    ASSERT_TRUE(device.RunUntil([&] { return Gunzip(saveObject).find("400") != std::string::npos; }))
        << "a forced one goes through";

    // Exactly one object must remain after the restore. The new purchase that follows adds a
    // backup under its own name and leaves the main save where it is.
    rules.fulfillment.purchase.Invoke("gems_1", true);
    device.Settle();
    EXPECT_EQ(Objects(uid), std::vector<std::string>{"CloudSave_" + uid + ".json.gzip"})
        << "a restore backs up nothing";
    rules.fulfillment.purchase.Invoke("gems_1", false);
    const auto backup = ObjectFile(uid, "Backup_IAP_CloudSave_" + uid);
    ASSERT_TRUE(device.RunUntil([&] { return std::filesystem::exists(backup); }));
    EXPECT_EQ(Gunzip(backup), JsonTextWriter::Write(*device.persistence.file->Model()));

    // Neither the user id nor the player's name may turn up in a log line of any of these three
    // levels.
    for (Engine::LogType type : {Engine::LogType::Log, Engine::LogType::Warning, Engine::LogType::Error})
        for (const auto& line : logs.Messages(type)) {
            EXPECT_EQ(line.find(uid), std::string::npos) << line;
            EXPECT_EQ(line.find("local-player"), std::string::npos) << line;
        }
    // Reads the raw cache text, in which the model key must not be visible, and then decrypts it
    // to prove that the model is really in there.
    const auto cache = Quorvane::Persistence::PersistenceFileManager::Read(CloudPersistence::LocalFilePath());
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->find("\"model\""), std::string::npos) << "the cache is encrypted like the save";
    Quorvane::Persistence::StringCryptographer cryptographer;
    EXPECT_NE(cryptographer.Decrypt(*cache).find("\"model\""), std::string::npos);
}

TEST_F(CloudSaveFlowTest, ACancelledPlatformSignInTurnsTheOptionOffAndSignsOut) {
    CloudDevice device(folder.Path() / "a", Root(), {{PlayGamesSim::Status::Canceled}, false, "p"});
    device.hub->InitializeFirebase();
    // Signing out is awaited through the sim's journal; the option, the platform state and the
    // missing store are checked only after that.
    ASSERT_TRUE(device.RunUntil([&] {
        const auto journal = device.games.Journal();
        return std::find(journal.begin(), journal.end(), "SignOut") != journal.end();
    }));
    EXPECT_FALSE(device.settings.PlatformAutoLogin());
    EXPECT_EQ(device.user->AuthHandler().PlatformAuth().State(), AuthState::Disconnected);
    EXPECT_FALSE(device.user->CloudPersistence());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning,
                              "DevicePlatformAuthHandler: Failed to log in. Social Platform: "
                              "PlayGamesAuthenticator, Message: Canceled"));
}

// The process closes the user while a sign-in may still be stepping through the main thread and the
// platform's thread: it must refuse new ones and report the running one until it is over.
TEST_F(CloudSaveFlowTest, AClosedUserStartsNoSignInAndReportsTheRunningOneUntilItIsOver) {
    CloudDevice device(folder.Path() / "a", Root(), {{PlayGamesSim::Status::Success}, false, "p"});
    UserAuthHandler& auth = device.user->AuthHandler();
    // The platform may answer before the next line; Idle must hold only once the sign-in is over.
    Engine::Task<bool> running = auth.PlatformAuth().SignIn(true, false);
    // Closing does not abort the sign-in already under way. It runs to its end, and only then may
    // Idle answer true.
    auth.Close();
    ASSERT_TRUE(device.RunUntil([&] { return auth.Idle(); }));
    EXPECT_TRUE(running.IsCompleted());

    // The journal's length is the measure: neither the refused sign-in nor switching the option
    // may add a call to the platform.
    const std::size_t calls = device.games.Journal().size();
    Engine::Task<bool> refused = auth.PlatformAuth().SignIn(true, false);
    // The refusal has to be there at once, with no frame run in between.
    ASSERT_TRUE(refused.IsCompleted());
    EXPECT_FALSE(refused.Result());
    device.settings.TogglePlatformAutoLogin(false);
    EXPECT_TRUE(auth.Idle());
    device.Settle();
    EXPECT_EQ(device.games.Journal().size(), calls);
}

TEST_F(CloudSaveFlowTest, TwoDevicesOfOneAccountNeverOverwriteEachOthersProgress) {
    // Both devices sign in as the player "same", which gives them one user id and therefore one
    // cloud object.
    CloudDevice a(folder.Path() / "a", Root(), {{}, false, "same"});
    DeviceRules rulesA(a);
    SetCoins(a, 111);
    SignIn(a);
    const std::string uid = a.user->FirebaseId();
    ASSERT_TRUE(a.RunUntil([&] { return !a.user->CloudPersistence()->SaveConflictPending(); }));
    (void)a.persistence.Flush(true);
    ASSERT_TRUE(a.RunUntil([&] { return std::filesystem::exists(ObjectFile(uid, "CloudSave_" + uid)); }));

    // B, a fresh install of the same account, is offered A's save while the rules forbid the screen: it
    // stays pending (nothing uploads over it) until the saga map opens.
    CloudDevice b(folder.Path() / "b", Root(), {{}, false, "same"});
    DeviceRules rulesB(b);
    // Set before the sign-in, since that is what starts the check for a cloud save.
    rulesB.canShow = false;
    SetCoins(b, 5);
    SignIn(b);
    EXPECT_EQ(b.user->FirebaseId(), uid);
    b.Settle();
    EXPECT_FALSE(rulesB.offered);
    (void)b.persistence.Flush(true);
    b.Settle();
    EXPECT_NE(Gunzip(ObjectFile(uid, "CloudSave_" + uid)).find("111"), std::string::npos);
    rulesB.canShow = true;
    // The deferred offer comes up now that the screen is allowed. The cloud save is backed up at
    // this point, before the player has chosen anything.
    rulesB.sagaMapOpens.Invoke();
    ASSERT_TRUE(b.RunUntil([&] { return rulesB.offered != nullptr; }));
    ASSERT_TRUE(b.RunUntil([&] {
        const auto names = Objects(uid);
        return std::any_of(names.begin(), names.end(),
                           [](const std::string& n) { return n.starts_with("Backup_ConflictDiscard_"); });
    })) << "the offered cloud save is backed up";
    // Taking the cloud save discards B's own, so that one must first be kept twice: as a
    // Backup_LocalDiscard_ object in the cloud and as an encrypted LocalBackup_ file on the
    // device.
    rulesB.model->ApplyCloudSave();
    ASSERT_TRUE(rulesB.reloaded);
    EXPECT_EQ(rulesB.reloaded->Model()->PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current, 111);
    ASSERT_TRUE(b.RunUntil([&] {
        const auto names = Objects(uid);
        return std::any_of(names.begin(), names.end(),
                           [](const std::string& n) { return n.starts_with("Backup_LocalDiscard_"); });
    }));
    // Stays false if no such file exists, so the check covers both that the backup was written and
    // that it can be decrypted.
    bool localBackupDecrypts = false;
    for (const auto& entry : std::filesystem::directory_iterator(
             Quorvane::Persistence::PersistenceFileManager::DefaultDirectory()))
        if (entry.path().filename().string().starts_with("LocalBackup_")) {
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Quorvane::Persistence::StringCryptographer cryptographer;
            localBackupDecrypts = cryptographer.Decrypt(text).find("\"model\"") != std::string::npos;
        }
    EXPECT_TRUE(localBackupDecrypts) << "B's own save is kept aside";

    // B plays on A's progress and uploads; A, synced earlier, is offered B's save instead of overwriting it.
    b.persistence.file = rulesB.reloaded;
    SetCoins(b, 222);
    (void)b.persistence.Flush(true);
    ASSERT_TRUE(b.RunUntil(
        [&] { return Gunzip(ObjectFile(uid, "CloudSave_" + uid)).find("222") != std::string::npos; }));
    // A last saw its own 111 in the cloud. Its forced upload of 999 must notice B's 222, leave it
    // in place and offer it instead.
    SetCoins(a, 999);
    (void)a.persistence.Flush(true);
    ASSERT_TRUE(a.RunUntil([&] { return rulesA.offered != nullptr; }));
    EXPECT_EQ(rulesA.offered->Model()->PlayerModel->SoftCurrencyWallets()[MapId::Restaurant1].Current, 222);
    EXPECT_NE(Gunzip(ObjectFile(uid, "CloudSave_" + uid)).find("222"), std::string::npos)
        << "not overwritten";
    // A backup is worth keeping only if it can be read back as a save, whichever side it came
    // from.
    for (const auto& name : Objects(uid)) {
        if (name.starts_with("Backup_")) {
            EXPECT_NO_THROW(
                PersistenceCloudStorageHandler::ReadSave(Gunzip(Root() / "objects" / "user" / uid / name)))
                << name;
        }
    }
}

TEST_F(CloudSaveFlowTest, ACloudCheckWaitingForAWorkerKeepsTheUserBusyUntilItHasRun) {
    CloudDevice device(folder.Path() / "a", Root(), {{}, false, "p"});
    // Holds the model's worker jobs until the test runs them, which freezes the check between
    // being asked for and being carried out.
    std::vector<std::function<void()>> queued;
    DeviceRules rules(device, [&](std::function<void()> job) { queued.push_back(std::move(job)); });
    SignIn(device);
    ASSERT_TRUE(device.RunUntil([&] { return !queued.empty(); }))
        << "the new connection checked no cloud save";
    device.Settle();
    // What ends the user (a quit) waits while it is idle only: the check would then read a gone hub.
    EXPECT_FALSE(device.user->Idle()) << "the queued check is not counted";
    // Taking the list out first means that a job which queues another one does not alter the
    // vector being walked.
    for (auto& job : std::exchange(queued, {}))
        job();
    EXPECT_TRUE(device.RunUntil([&] { return device.user->Idle(); }));
    // The flag clears only when the check has finished, which shows that the delayed job still did
    // its work.
    EXPECT_FALSE(device.user->CloudPersistence()->SaveConflictPending()) << "the check ran to its end";
}

TEST_F(CloudSaveFlowTest, AFailedCheckIsTriedAgainWhenTheSagaMapsAnimationsFinishNotWhenItOpens) {
    CloudDevice device(folder.Path() / "a", Root());
    DeviceRules rules(device);
    SignIn(device);
    // Lets the check started by the sign-in finish, so that it cannot clear the flag set by hand
    // below.
    Quorvane::Threading::TaskRunner::Instance().WaitIdle();
    device.Settle();
    auto store = device.user->CloudPersistence();
    ASSERT_NE(store, nullptr);
    // As a check that failed leaves it: still pending, nothing offered and nothing deferred.
    store->SetSaveConflictPending(true);
    // A fresh capture that hides the fixture's own, so fetch messages from the sign-in are not
    // counted.
    Testing::LogCapture logs;
    // Opening the map only brings up an offer that was deferred, and there is none here; the retry
    // belongs to the end of the animations.
    rules.sagaMapOpens.Invoke();
    EXPECT_FALSE(logs.Mentions("Attempting to fetch cloud save")) << "the map's opening retries nothing";
    rules.sagaMapAnimationsFinished.Invoke();
    EXPECT_TRUE(logs.Mentions("Attempting to fetch cloud save"));
    ASSERT_TRUE(device.RunUntil([&] { return !store->SaveConflictPending(); }));
}

TEST_F(CloudSaveFlowTest, ABadCloudBodyIsAFailedDownloadThatChangesNothing) {
    // Shortens the wait for the hanging case. The limit is static, and SetUp restores it for the
    // next test.
    CloudStorageHandler::SetTransferLimit(std::chrono::milliseconds(300));
    CloudDevice device(folder.Path() / "a", Root());
    DeviceRules rules(device);
    SignIn(device);
    const std::string uid = device.user->FirebaseId();
    const std::string path = "user/" + uid + "/CloudSave_" + uid + ".json.gzip";
    auto store = device.user->CloudPersistence();
    const std::string valid = JsonTextWriter::Write(GameSaveData());
    // Starts from a valid save and puts an unknown type name right behind the opening brace of the
    // player model, so that the type is the only thing wrong with it.
    std::string unknownType = valid;
    const std::size_t player = unknownType.find("\"playerModel\":{");
    ASSERT_NE(player, std::string::npos);
    unknownType.insert(player + std::string("\"playerModel\":{").size(), "\"$type\":\"NotARecord\",");

    struct Case {
        const char* name;
        // A function rather than bytes, so the bodies of many megabytes are built only when their
        // case runs.
        std::function<std::vector<std::uint8_t>()> body;
        FolderObjectStore::Fault fault;
        bool fails;
    };
    auto gz = [](const std::string& text) { return Quorvane::Persistence::Compression::Compress(text); };
    FolderObjectStore::Fault none;
    // Marks a case without a fault: the loop adds a fault only when the operation is "get".
    none.operation = "none";
    auto onGet = [](bool hang, std::optional<int> code) {
        FolderObjectStore::Fault f;
        f.operation = "get";
        f.hang = hang;
        f.errorCode = code;
        return f;
    };
    // The oversized text is 65 MiB, one more than the limit named in its case, yet it packs into a
    // small object, so the size must be caught while inflating. The 17 MiB body is large already
    // as stored. The three numbered cases differ only in the error code, and -13010 alone must not
    // count as a failure.
    const std::vector<Case> cases = {
        {"truncated gzip",
         [&] {
             auto b = gz(valid);
             b.resize(b.size() / 2);
             return b;
         },
         none, true},
        {"inflates past 64 MiB", [&] { return gz(std::string(65u << 20, ' ')); }, none, true},
        {"not JSON", [&] { return gz("this is no save"); }, none, true},
        {"unknown $type", [&] { return gz(unknownType); }, none, true},
        {"17 MiB", [] { return std::vector<std::uint8_t>(17u << 20, 0x1f); }, none, true},
        {"a hang", [&] { return gz(valid); }, onGet(true, std::nullopt), true},
        {"-13010", [&] { return gz(valid); }, onGet(false, -13010), false},
        {"-13021", [&] { return gz(valid); }, onGet(false, -13021), true},
        {"-13030", [&] { return gz(valid); }, onGet(false, -13030), true},
    };
    // Written out in full, so that any change to the model or the metadata shows up in the
    // comparison after each case.
    const std::string before = JsonTextWriter::Write(*device.persistence.file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The body is stored completely before the fault is added, so the only thing disturbed is
        // the download.
        device.platform.Storage().PutBytesAsync(path, c.body(), {}).Result();
        FolderObjectStore::Fault fault = c.fault;
        fault.path = path;
        fault.call = 0;
        if (fault.operation == "get")
            device.platform.Storage().AddFault(fault);
        // The log keeps growing over the cases, so a new error shows only against the count taken
        // before this download.
        const int errorsBefore = logs.Count(Engine::LogType::Error, "cloud save");
        auto download = store->GetLatestSaveAsync(false);
        // The hang ends at the transfer limit, in real time.
        for (int i = 0; i < 500 && !download.IsCompleted(); ++i) {
            // One frame and then 5 ms of real sleep, at most 500 times. That allows at least 2.5
            // s, well beyond the 300 ms limit that ends the hang.
            device.RunUntil([] { return false; }, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(download.IsCompleted());
        // The task's own fault and the store's flag must agree, in the failing cases and in the
        // one that passes.
        EXPECT_EQ(download.IsFaulted(), c.fails);
        EXPECT_EQ(store->DownloadFailed(), c.fails);
        EXPECT_EQ(JsonTextWriter::Write(*device.persistence.file), before) << "the local save is untouched";
        if (c.fails) {
            EXPECT_GT(logs.Count(Engine::LogType::Error, "cloud save"), errorsBefore) << "a clear error";
        }
        // Without this the fault would still be in place for the next case, which uses the same
        // path.
        device.platform.Storage().ClearFaults();
    }
}

}  // namespace
