#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

/// The running application: version, data folder, pause and resume, quit, URLs, frame rate.
class Application {
public:
    static const std::string& version() { return versionText; }
    static void SetVersion(std::string value) { versionText = std::move(value); }
    static const std::string& identifier() { return identifierText; }
    static const std::filesystem::path& persistentDataPath() { return dataPath; }
    static void SetPersistentDataPath(std::filesystem::path value) {
        dataPath = std::move(value);
        dataPathVersion.fetch_add(1);
    }
    /// Moves on each time the data folder is set: what was made for the folder at one version is still
    /// the folder's while the version stands, which a frame checks faster than it compares the paths.
    static std::uint64_t PersistentDataPathVersion() { return dataPathVersion.load(); }
    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }
    static bool isFocused() { return !paused; }
    static std::string deviceModel() { return "Desktop"; }
    static std::string operatingSystem() { return "Linux"; }

    static int targetFrameRate() { return frameRate; }
    static void SetTargetFrameRate(int value) { frameRate = value; }

    /// Asks the application to quit at the end of the frame; the quit notification follows.
    static void Quit() { quitRequested = true; }
    static bool IsQuitRequested() { return quitRequested; }
    /// Quits through the normal quit path because the game cannot go on: the error is logged and the
    /// process reports it and exits with a failure once the quit path has run. The first error is kept.
    static void QuitWithError(const std::string& message);
    /// The error that QuitWithError was given; empty when none was.
    static const std::string& QuitError() { return quitError; }
    /// Raised once when the application quits, before the scene is torn down.
    static Event<>& Quitting() { return quitting; }

    /// Raised with true when the application is paused (window minimised or focus lost) and false
    /// when it resumes.
    static Event<bool>& PauseChanged() { return pauseChanged; }
    /// Pauses or resumes; raises PauseChanged only on a change.
    static void SetPaused(bool value);
    static bool IsPaused() { return paused; }

    /// Raised for an exception that nothing else handled, with its text.
    static Event<const std::string&>& UnhandledException() { return unhandled; }
    static void ReportUnhandledException(std::exception_ptr e);

    /// Opens a link with the system; recorded so tests and headless runs can see it.
    /// The journal of opened links in the data folder, one JSON object ("time", "url") a line.
    static constexpr const char* OPENED_URLS_FILE = "opened-urls.jsonl";
    /// Hands the link to the system: recorded whole in OpenedUrls and the journal, logged without its query.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls() { return openedUrls; }
    /// Raised with the whole link by OpenURL: an open window hands it on to the desktop's browser or
    /// mail program, where the player sees it.
    static Event<const std::string&>& UrlOpened() { return urlOpened; }
    /// The phone's "move the task to the back": minimise the window and pause.
    static void MoveTaskToBack();
    static Event<>& MinimizeRequested() { return minimizeRequested; }

    static void Reset();

private:
    static inline std::string versionText = "0.1.0";
    static inline std::string identifierText = "com.quorvane.games.free.idle.velmora.ravodo";
    static inline std::filesystem::path dataPath;
    static inline std::atomic<std::uint64_t> dataPathVersion = 1;
    static inline int frameRate = -1;
    static inline bool quitRequested = false;
    static inline std::string quitError;
    static inline bool paused = false;
    static inline Event<> quitting;
    static inline Event<bool> pauseChanged;
    static inline Event<const std::string&> unhandled;
    static inline Event<> minimizeRequested;
    static inline Event<const std::string&> urlOpened;
    static inline std::vector<std::string> openedUrls;
};

}  // namespace Engine
