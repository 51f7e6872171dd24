#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "bench/SaveBenchSupport.h"
#include "engine/app/Runtime.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "online/CloudPersistence.h"
#include "online/FirebaseCloudStorage.h"
#include "persistence/JsonTextWriter.h"
#include "platform/storage/FolderObjectStore.h"

namespace {

using namespace SaveBench;
using Quorvane::Threading::MainThread;

constexpr std::size_t SaveBytes = 50 * 1024;
const std::string Uid = "bench-user";

/// The platform sign-in, always connected: the benchmark measures the transfer, not the sign-in.
class ConnectedPlatform final : public ISocialAuthProvider {
public:
    Engine::Event<AuthState>& OnStateChange() override { return change; }
    ::SocialPlatform SocialPlatform() const override { return ::SocialPlatform::PlayGames; }
    AuthState State() const override { return AuthState::Connected; }
    bool Authenticated() const override { return true; }
    bool AutoSignIn() const override { return true; }
    Engine::Task<std::optional<FirebaseAuthToken>> GetAuthTokenAsync() override {
        return Engine::Task<std::optional<FirebaseAuthToken>>::FromResult(std::nullopt);
    }
    Engine::Task<bool> SignIn(bool, bool) override { return Engine::Task<bool>::FromResult(true); }
    void SignOut(bool) override {}

private:
    Engine::Event<AuthState> change;
};

/// The active player's save, grown with sent analytics events until its model's text is 50 KB.
void FillTo50KB(GameSaveData& save) {
    FillLikeAnActivePlayer(save);
    int event = 0;
    while (Quorvane::Persistence::JsonTextWriter::Write(save).size() < SaveBytes)
        for (int i = 0; i < 50; ++i)
            save.AnalyticsModel->UniqueAnalyticsSent.insert("bundle_offer_seen_" + Padded(event++, 5));
}

/// CPU time of the calling thread: what the main thread spends, without its waits.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// A signed-in device's cloud store over a local bucket, with the benchmark's thread as the main thread.
struct CloudBench {
    CloudBench() : folder("velmora-cloud-bench") {
        Engine::Runtime::Reset();
        MainThread::ResetForTests();
        MainThread::Initialize();
        Quorvane::Persistence::PersistenceFileManager::Initialize(folder.Path() / "saves");
        persistence = MakePersistence();
        persistence->Load(AppVersion, false).Result();
        FillTo50KB(*persistence->GameSaveFile()->Model());
        bucket = std::make_unique<Platform::Storage::FolderObjectStore>(folder.Path() / "cloud",
                                                                        [] { return Uid; });
        storage.Initialize(bucket.get());
        CloudPersistence::Services services;
        services.storage = &storage;
        services.available = [] { return true; };
        services.platformAuth = &platform;
        services.connectedPlatform = [] { return SocialPlatform::PlayGames; };
        services.appVersion = AppVersion;
        store = std::make_shared<CloudPersistence>(Uid, *persistence, false, std::move(services));
        store->Initialize();
        store->SetSaveConflictPending(false);
    }
    ~CloudBench() {
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
        bucket->WaitIdle();
        MainThread::Drain();
        store.reset();
        storage.Dispose();
        MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    /// An ordinary upload of a flush (the cooldown set aside): the snapshot on this thread, then the
    /// cloud object's stamp read, the text gzipped at level 9 and written on the workers, the save's
    /// stamp renewed here again. Returns whether the object was written; adds to `frameWork` the CPU
    /// time of what a frame would run: the call and the drains of the main thread's queue, not the
    /// polling between them.
    bool Upload(std::chrono::nanoseconds& frameWork) {
        CloudPersistenceUploadOptions options;
        options.IgnoreCooldown = true;
        auto start = ThreadCpuTime();
        Engine::Task<bool> upload = store->UploadSaveAsync(options);
        frameWork += ThreadCpuTime() - start;
        while (!upload.IsCompleted()) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            start = ThreadCpuTime();
            MainThread::Drain();
            frameWork += ThreadCpuTime() - start;
        }
        return upload.Result();
    }

    BenchFolder folder;
    std::unique_ptr<::Persistence> persistence;
    std::unique_ptr<Platform::Storage::FolderObjectStore> bucket;
    FirebaseCloudStorage storage;
    ConnectedPlatform platform;
    std::shared_ptr<CloudPersistence> store;
};

/// The snapshot alone: the part of an upload that runs on the main thread before the workers take over.
void SnapshotA50KBSave(benchmark::State& state) {
    CloudBench bench;
    for (auto _ : state) {
        CloudPersistence::Snapshot snapshot = bench.store->TakeSnapshot();
        benchmark::DoNotOptimize(snapshot.modelJson.data());
    }
    state.counters["json_bytes"] = static_cast<double>(bench.store->TakeSnapshot().modelJson.size());
}
BENCHMARK(SnapshotA50KBSave)->Unit(benchmark::kMillisecond);

/// Snapshot, gzip at level 9 and upload of a 50 KB save, from the call to the written object: the wall
/// time is the total; "main_thread_ms" is the CPU time the main thread spent on it (the snapshot, the
/// stamp and its polling), "frame_work_ms" the part of it a frame would pay (the snapshot and the stamp).
void SnapshotGzipAndUploadA50KBSave(benchmark::State& state) {
    CloudBench bench;
    std::chrono::nanoseconds frameWork{0};
    if (!bench.Upload(frameWork)) {
        state.SkipWithError("the first upload was not written");
        return;
    }
    std::chrono::nanoseconds mainThread{0};
    frameWork = std::chrono::nanoseconds{0};
    for (auto _ : state) {
        const auto cpu = ThreadCpuTime();
        const bool written = bench.Upload(frameWork);
        mainThread += ThreadCpuTime() - cpu;
        if (!written) {
            state.SkipWithError("an upload was not written");
            return;
        }
    }
    const auto perUpload = [&](std::chrono::nanoseconds total) {
        return std::chrono::duration<double, std::milli>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["main_thread_ms"] = perUpload(mainThread);
    state.counters["frame_work_ms"] = perUpload(frameWork);
    state.counters["json_bytes"] = static_cast<double>(bench.store->TakeSnapshot().modelJson.size());
    const auto object = bench.folder.Path() / "cloud" / "user" / Uid / ("CloudSave_" + Uid + ".json.gzip");
    state.counters["gzip_bytes"] =
        std::filesystem::exists(object) ? static_cast<double>(std::filesystem::file_size(object)) : 0.0;
}
BENCHMARK(SnapshotGzipAndUploadA50KBSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
