// The velmora executable: parses the command line, prepares the engine and runs the frame loop.

#include <signal.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/context/IGameContextModel.h"
#include "app/map/MapManager.h"
#include "app/session/GameSession.h"
#include "app/startup/ApplicationSession.h"
#include "app/startup/GameScenes.h"
#include "common/shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenshotRenderer.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/web/Reachability.h"
#include "foundation/json/IsoDateTimeConverter.h"
#include "persistence/records/BaseSaveData.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "service/map/IMapModel.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "0.0.0"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: velmora [options]\n"
    "  --help               show this text and exit\n"
    "  --version            print the version and exit\n"
    "  --headless           run without a window, 1/60 s of game time per frame, as fast as possible\n"
    "  --frames N           quit through the normal quit path after N frames\n"
    "  --data-dir DIR       the data folder (saves, preferences, logs); default $XDG_DATA_HOME/velmora\n"
    "  --resources DIR      the resource folder; default: resources/ beside the executable's project\n"
    "  --seed N             seed of the random generator\n"
    "  --start-time TIME    where a headless run's clock starts, a UTC ISO 8601 time such as\n"
    "                       2026-03-29T01:30:00Z; default 2026-01-01T00:00:00Z\n"
    "  --offline            start with the internet unreachable\n"
    "  --input FILE         play the scripted input events of a JSON file (see docs/INPUT.md)\n"
    "  --screenshot FILE    write the last frame as a PNG (also headless)\n"
    "  --log-level LEVEL    info, warning, error or exception (default info)\n";

// Where the clock of a headless run starts: 2026-01-01 00:00:00 UTC.
constexpr auto kHeadlessClockStart = std::chrono::system_clock::time_point(std::chrono::seconds(1767225600));

struct Options {
    bool headless = false;
    bool offline = false;
    std::filesystem::path input;
    std::filesystem::path screenshot;
    std::optional<long> frames;
    std::filesystem::path dataDir;
    std::filesystem::path resources;
    std::uint32_t seed = 12345;
    std::chrono::system_clock::time_point startTime = kHeadlessClockStart;
    bool startTimeGiven = false;
    Engine::LogType logLevel = Engine::LogType::Log;
};

[[noreturn]] void BadUsage(const std::string& message) {
    std::cerr << "velmora: " << message << "\n" << kUsage;
    std::exit(2);
}

template <class T>
T ParseNumber(std::string_view flag, std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        BadUsage(std::string(flag) + " needs a whole number, got '" + std::string(text) + "'");
    }
    return value;
}

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    }
    return std::filesystem::current_path() / "velmora-data";
}

std::filesystem::path DefaultResources(const char* argv0) {
    std::error_code ec;
    auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (ec)
        exe = std::filesystem::absolute(argv0);
    // Installed beside the binary, or the repository's folder when run from a build tree.
    for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "resources"))
            return dir / "resources";
    }
    return std::filesystem::current_path() / "resources";
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc)
                BadUsage(std::string(a) + " needs a value");
            return argv[++i];
        };
        // An empty folder or file name would silently mean the working folder or the default.
        auto path = [&]() -> std::filesystem::path {
            auto text = value();
            if (text.empty())
                BadUsage(std::string(a) + " needs a path, got an empty one");
            return std::string(text);
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            std::exit(0);
        } else if (a == "--version") {
            std::cout << "velmora " << VELMORA_VERSION << "\n";
            std::exit(0);
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--screenshot") {
            o.screenshot = path();
        } else if (a == "--input") {
            o.input = path();
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--frames") {
            long n = ParseNumber<long>(a, value());
            if (n < 0)
                BadUsage("--frames must not be negative");
            o.frames = n;
        } else if (a == "--data-dir") {
            o.dataDir = path();
        } else if (a == "--resources") {
            o.resources = path();
        } else if (a == "--seed") {
            o.seed = ParseNumber<std::uint32_t>(a, value());
        } else if (a == "--start-time") {
            auto text = value();
            try {
                o.startTime = Quorvane::Serialization::Json::Converters::IsoDateTimeConverter::FromText(text);
            } catch (const std::exception&) {
                BadUsage("--start-time needs a UTC ISO 8601 time such as 2026-01-01T00:00:00Z, got '" +
                         std::string(text) + "'");
            }
            o.startTimeGiven = true;
        } else if (a == "--log-level") {
            auto text = value();
            if (!Engine::Debug::ParseLevel(text, o.logLevel))
                BadUsage("unknown log level '" + std::string(text) + "'");
        } else {
            BadUsage("unknown option '" + std::string(a) + "'");
        }
    }
    return o;
}

// The signal that asked the game to quit; the frame loop takes the normal quit path when it is set.
volatile std::sig_atomic_t quitSignal = 0;

void RequestQuit(int signal) {
    quitSignal = signal;
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "a signal";
    }
}

/// SIGTERM, SIGINT and SIGHUP end the game through the quit path, so the save is flushed; a second one
/// ends it at once, as the default action does.
void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = RequestQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void PrintSceneChanges() {
    Engine::SceneManager::SceneLoaded().Add([](Engine::Scene* scene, Engine::LoadSceneMode) {
        std::printf("frame %d, t=%.3f s: scene loaded: %s\n", Engine::Time::frameCount(),
                    Engine::Time::time(), scene->Name().c_str());
    });
    Engine::SceneManager::SceneUnloaded().Add([](Engine::Scene* scene) {
        std::printf("frame %d, t=%.3f s: scene unloaded: %s\n", Engine::Time::frameCount(),
                    Engine::Time::time(), scene->Name().c_str());
    });
}

/// The coins the active map's stage has collected so far.
int StageCoins() {
    GameSession* session = GameSession::Current();
    IGameContextModel* context = session != nullptr ? session->ActiveContext() : nullptr;
    IMapManager* map = context != nullptr ? context->MapManager() : nullptr;
    IMapModel* model = map != nullptr ? map->Model() : nullptr;
    return model != nullptr ? model->TrackerManager().MoneyTracker().Money() : 0;
}

/// Each stage's start and end, with its stars and coins, for every session of the process.
void PrintStages() {
    GameSession::OnGameSessionInitialized().Add([] {
        GameSession* session = GameSession::Current();
        IStageManagerModel* stages = session != nullptr ? session->StageManager() : nullptr;
        if (stages == nullptr)
            return;
        stages->OnStageStarted().Add([stages] {
            std::printf("frame %d, t=%.3f s: stage %d started\n", Engine::Time::frameCount(),
                        Engine::Time::time(), stages->CurrentStageIndex());
        });
        stages->OnStageStopped().Add([stages] {
            std::printf("frame %d, t=%.3f s: stage %d ended %s: %d stars, %d coins\n",
                        Engine::Time::frameCount(), Engine::Time::time(), stages->CurrentStageIndex(),
                        stages->StageGoalComplete() ? "won" : "lost", stages->GetObtainedStars(),
                        StageCoins());
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    // Each line shows as soon as it is printed, also through a pipe, so a watcher sees the scenes live.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options = Parse(argc, argv);
    int exitCode = 0;
    try {
        Engine::Debug::SetMinimumLevel(options.logLevel);
        auto dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
        std::filesystem::create_directories(dataDir / "Logs");
        Engine::Application::SetPersistentDataPath(std::filesystem::absolute(dataDir));
        Engine::Application::SetVersion(VELMORA_VERSION);
        Engine::Debug::SetLogFile((dataDir / "Logs" / "velmora.log").string());
        Engine::PlayerPrefs::SetFilePath(dataDir / "prefs.json");
        auto resources = options.resources.empty() ? DefaultResources(argv[0]) : options.resources;
        if (!std::filesystem::is_directory(resources)) {
            throw std::runtime_error("resource folder not found: " + resources.string());
        }
        Engine::Resources::SetRoot(resources);
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>());
        Engine::Random::InitState(options.seed);
        if (options.offline)
            Engine::Reachability::Set(Engine::NetworkReachability::NotReachable);
        // With a display the game opens its window and runs in real time; otherwise it runs headless.
        std::unique_ptr<Engine::Render::DesktopWindow> window;
        if (!options.headless) {
            window = std::make_unique<Engine::Render::DesktopWindow>(resources);
            if (!window->Open(540, 960)) {
                std::fprintf(stderr, "velmora: no window could be opened; running headless.\n");
                window.reset();
            }
        }
        if (window && options.startTimeGiven)
            std::fprintf(stderr,
                         "velmora: --start-time applies to headless runs only; the system clock is used.\n");
        // After the window, whose library would otherwise take these signals for itself.
        InstallQuitSignals();
        Engine::Runtime::SetHeadless(window == nullptr);
        if (!window) {
            // Headless runs repeat exactly: the wall clock follows the simulated time from a fixed instant,
            // background work finishes between frames, and save ids come from the seed.
            Engine::WallClock::Simulate(options.startTime);
            Engine::BackgroundWork::SetFrameLocked(true);
            Quorvane::Persistence::BaseSaveData::SeedIds(options.seed);
        }

        // A bad input file stops the run before its first frame, with the file and event named.
        std::unique_ptr<Engine::ScriptedInput> scripted;
        if (!options.input.empty())
            scripted = Engine::ScriptedInput::LoadFile(options.input);

        PrintSceneChanges();
        PrintStages();
        GameScenes::RegisterAll();
        ApplicationSession::OnAppLaunch();
        Engine::SceneManager::LoadScene(SceneNames::SplashScreen, Engine::LoadSceneMode::Single);

        long frame = 0;
        while (!Engine::Application::IsQuitRequested()) {
            // Headless frames start once the background work of the frame before them has finished.
            if (!window)
                Engine::BackgroundWork::Settle();
            const auto frameStart = std::chrono::steady_clock::now();
            Engine::Runtime::Step();
            // A window paces its frames from the first one on; headless runs as fast as it can.
            if (window)
                std::this_thread::sleep_until(frameStart + window->FrameInterval());
            ++frame;
            if (options.frames && frame >= *options.frames)
                Engine::Application::Quit();
            if (quitSignal != 0) {
                Engine::Debug::Log(std::string("Quitting on signal ") + SignalName(quitSignal));
                Engine::Application::Quit();
            }
        }
        std::string screenshotError;
        if (!options.screenshot.empty()) {
            Engine::Render::ScreenshotRenderer shot(resources);
            if (!shot.Render(options.screenshot)) {
                screenshotError = "the screenshot could not be written to " + options.screenshot.string();
            }
        }
        // The quit path runs whatever ended the loop, so the save is flushed.
        Engine::Runtime::Shutdown();
        // The quit path starts the last flush on a worker, and work started before the quit may still
        // step through the main thread: let all of it end before the process does.
        ApplicationSession::FinishPendingWork();
        std::printf("quit after %ld frames, t=%.3f s\n", frame, Engine::Time::time());
        std::fflush(stdout);
        const std::string saveError = ApplicationSession::QuitSaveError();
        if (!saveError.empty()) {
            std::fprintf(stderr, "velmora: the game could not be saved on quitting: %s\n", saveError.c_str());
            exitCode = 1;
        }
        for (const std::string& error : {Engine::Application::QuitError(), screenshotError}) {
            if (error.empty())
                continue;
            std::fprintf(stderr, "velmora: fatal error: %s\n", error.c_str());
            exitCode = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora: fatal error: %s\n", e.what());
        exitCode = 1;
    }
    // Everything the session made goes now, while the rest of the process still exists.
    ApplicationSession::FinishPendingWork();
    ApplicationSession::Release();
    return exitCode;
}
