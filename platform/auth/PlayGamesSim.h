#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/SimThread.h"

namespace Platform::Auth {

/// The local Google Play Games service: sign-in (kept in "auth/play-games.json", so a restart is still
/// signed in), single-use server auth codes from the credential ledger, and an achievements ledger
/// ("auth/play-games-achievements.json"). Every call is journalled in "auth/play-games.jsonl".
///
/// Each sign-in attempt answers, on the service's own thread, the next status of the script (the last
/// repeats; none: Success). The script comes from the test API, else from "play-games-script.json":
/// {"statuses": ["Canceled", 0, …], "emptyAuthCode": false, "playerId": "…"}; the player id names the
/// account (devices with the same id are one account).
class PlayGamesSim {
public:
    static constexpr const char* ScriptFileName = "play-games-script.json";
    static constexpr const char* Provider = "playgames.google.com";

    /// The platform's sign-in results.
    enum class Status {
        Success = 0,
        UiSignInRequired = 1,
        DeveloperError = 2,
        NetworkError = 3,
        InternalError = 4,
        Canceled = 5,
        AlreadyInProgress = 6,
        Failed = 7,
        NotAuthenticated = 8,
    };
    static const char* StatusName(Status status);

    struct Script {
        std::vector<Status> statuses;
        bool emptyAuthCode = false;
        std::string playerId = "local-player";
    };

    /// A service whose files live in dataFolder (empty: in memory only).
    explicit PlayGamesSim(std::filesystem::path dataFolder);

    void SetScript(Script script);
    void InitializeInstance(bool requestServerAuthCode);
    void Activate();
    bool IsAuthenticated() const;
    /// Answers on the service's thread with the next scripted status.
    void Authenticate(int interactivity, std::function<void(Status)> callback);
    /// A new single-use code while signed in; empty when signed out or when the script says so.
    std::string GetServerAuthCode();
    void SignOut();
    /// Records the progress (percent) of an achievement while signed in; the callback hears whether it was.
    void ReportProgress(const std::string& id, double progress, std::function<void(bool)> callback);

    /// Opens the service's achievements screen over the game (main thread), listing the achievements
    /// reported so far; signed out, nothing opens. Whether it opened.
    bool ShowAchievementsUI();
    /// The achievements reported, id → percent.
    std::map<std::string, double> Achievements() const;
    /// The calls made, oldest first ("Authenticate 2 -> Canceled", "SignOut" …).
    std::vector<std::string> Journal() const;
    /// Waits until every queued callback has run.
    void WaitIdle() { thread.WaitIdle(); }

private:
    void Note(const std::string& line);
    void SaveState();

    std::filesystem::path dataFolder;
    mutable std::mutex mutex;
    Script script;
    std::size_t attempts = 0;
    bool signedIn = false;
    std::map<std::string, double> achievements;
    std::vector<std::string> journal;
    SimThread thread;
};

}  // namespace Platform::Auth
