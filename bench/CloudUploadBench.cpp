#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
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
#include "online/cloud/CloudPersistence.h"
#include "online/firebase/FirebaseCloudStorage.h"
#include "persistence/JsonTextWriter.h"
#include "platform/storage/FolderObjectStore.h"

namespace {

using namespace SaveBench;
using Quorvane::Threading::MainThread;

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

/// The active player's save, grown with sent analytics events until its model's text is `bytes` long.
void FillTo(GameSaveData& save, std::size_t bytes) {
    FillLikeAnActivePlayer(save);
    int event = 0;
    std::size_t size = Quorvane::Persistence::JsonTextWriter::Write(save).size();
    while (size < bytes) {
        // About 26 bytes a name: a step towards the size, measured again after each.
        const std::size_t names = std::max<std::size_t>(50, (bytes - size) / 26 / 2);
        for (std::size_t i = 0; i < names; ++i)
            save.AnalyticsModel->UniqueAnalyticsSent.insert("bundle_offer_seen_" + Padded(event++, 7));
        size = Quorvane::Persistence::JsonTextWriter::Write(save).size();
    }
}

/// CPU time of the calling thread: what the main thread spends, without its waits.
std::chrono::nanoseconds ThreadCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// A signed-in device's cloud store over a local bucket, with the benchmark's thread as the main thread.
struct CloudBench {
    explicit CloudBench(std::size_t saveBytes) : folder("velmora-cloud-bench") {
        Engine::Runtime::Reset();
        MainThread::ResetForTests();
        MainThread::Initialize();
        Quorvane::Persistence::PersistenceFileManager::Initialize(folder.Path() / "saves");
        persistence = MakePersistence();
        persistence->Load(AppVersion, false).Result();
        FillTo(*persistence->GameSaveFile()->Model(), saveBytes);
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
        auto start = ThreadCpuTime();
        Engine::Task<bool> upload = store->UploadSaveAsync(Options());
        frameWork += ThreadCpuTime() - start;
        return Finish(upload, frameWork);
    }

    /// The upload a flush makes: the flush, and the upload asked for while its flush event is raised, as
    /// the cloud save model asks for it. Adds to `frameWork` what the upload costs the main thread beyond
    /// the flush (the call and the drains), and to `flushWork` the flush's own time on this thread.
    bool FlushAndUpload(std::chrono::nanoseconds& frameWork, std::chrono::nanoseconds& flushWork) {
        std::optional<Engine::Task<bool>> upload;
        std::chrono::nanoseconds uploadCall{0};
        auto token = persistence->OnFlush().Add([&](bool) {
            const auto start = ThreadCpuTime();
            upload = store->UploadSaveAsync(Options());
            uploadCall = ThreadCpuTime() - start;
        });
        const auto start = ThreadCpuTime();
        persistence->Flush(false).Result();
        flushWork += ThreadCpuTime() - start - uploadCall;
        frameWork += uploadCall;
        persistence->OnFlush().Remove(token);
        return upload && Finish(*upload, frameWork);
    }

    static CloudPersistenceUploadOptions Options() {
        CloudPersistenceUploadOptions options;
        options.IgnoreCooldown = true;
        return options;
    }

    bool Finish(Engine::Task<bool>& upload, std::chrono::nanoseconds& frameWork) {
        auto start = ThreadCpuTime();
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

/// The save sizes measured: an active player's 50 KB, and saves of 0.5 MB and 5 MB.
void SaveSizes(benchmark::internal::Benchmark* bench) {
    bench->Arg(50 * 1024)->Arg(512 * 1024)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);
}

/// The snapshot alone, taken outside a flush: the model's text written on the main thread.
void SnapshotASave(benchmark::State& state) {
    CloudBench bench(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        CloudPersistence::Snapshot snapshot = bench.store->TakeSnapshot();
        benchmark::DoNotOptimize(snapshot.modelJson.data());
    }
    state.counters["json_bytes"] = static_cast<double>(bench.store->TakeSnapshot().modelJson.size());
}
BENCHMARK(SnapshotASave)->Apply(SaveSizes);

/// Per upload, in milliseconds.
void ReportUploads(benchmark::State& state, CloudBench& bench, std::chrono::nanoseconds mainThread,
                   std::chrono::nanoseconds frameWork) {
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

/// Snapshot, gzip at level 9 and upload of a save, asked for outside a flush (as keeping the local
/// save in a conflict does), from the call to the written object: the wall time is the total;
/// "main_thread_ms" is the CPU time the main thread spent on it (the snapshot, the stamp and its
/// polling), "frame_work_ms" the part of it a frame would pay (the snapshot and the stamp).
void SnapshotGzipAndUploadASave(benchmark::State& state) {
    CloudBench bench(static_cast<std::size_t>(state.range(0)));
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
    ReportUploads(state, bench, mainThread, frameWork);
}
BENCHMARK(SnapshotGzipAndUploadASave)->Apply(SaveSizes)->UseRealTime();

/// The ordinary upload: a flush, and the upload its flush event asks for. The wall time is the total
/// of both; "frame_work_ms" is what the upload adds to the main thread's frames beyond the flush,
/// "flush_ms" the flush's own time on the main thread.
void FlushThenGzipAndUploadASave(benchmark::State& state) {
    CloudBench bench(static_cast<std::size_t>(state.range(0)));
    std::chrono::nanoseconds frameWork{0}, flushWork{0};
    if (!bench.FlushAndUpload(frameWork, flushWork)) {
        state.SkipWithError("the first upload was not written");
        return;
    }
    std::chrono::nanoseconds mainThread{0};
    frameWork = flushWork = std::chrono::nanoseconds{0};
    for (auto _ : state) {
        const auto cpu = ThreadCpuTime();
        const bool written = bench.FlushAndUpload(frameWork, flushWork);
        mainThread += ThreadCpuTime() - cpu;
        if (!written) {
            state.SkipWithError("an upload was not written");
            return;
        }
    }
    ReportUploads(state, bench, mainThread - flushWork, frameWork);
    state.counters["flush_ms"] = std::chrono::duration<double, std::milli>(flushWork).count() /
                                 static_cast<double>(state.iterations());
}
BENCHMARK(FlushThenGzipAndUploadASave)->Apply(SaveSizes)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
