#include "platform/auth/PlayGamesSim.h"

#include "platform/auth/AchievementsScreenSim.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "platform/auth/CredentialLedger.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Auth {

namespace {
constexpr const char* StatusNames[] = {"Success",           "UiSignInRequired", "DeveloperError",
                                       "NetworkError",      "InternalError",    "Canceled",
                                       "AlreadyInProgress", "Failed",           "NotAuthenticated"};

PlayGamesSim::Status ParsePlayGamesStatus(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        int n = value.get<int>();
        if (n >= 0 && n <= 8)
            return static_cast<PlayGamesSim::Status>(n);
    } else if (value.is_string()) {
        for (int i = 0; i <= 8; ++i)
            if (value.get<std::string>() == StatusNames[i])
                return static_cast<PlayGamesSim::Status>(i);
    }
    throw std::invalid_argument("not a Play Games status: " + value.dump());
}
}  // namespace

const char* PlayGamesSim::StatusName(Status status) {
    const int n = static_cast<int>(status);
    return n >= 0 && n <= 8 ? StatusNames[n] : "Unknown";
}

PlayGamesSim::PlayGamesSim(std::filesystem::path folder) : dataFolder(std::move(folder)) {
    if (dataFolder.empty())
        return;
    try {
        if (auto json = ReadScriptFile(dataFolder / ScriptFileName)) {
            if (json->contains("statuses"))
                for (const auto& s : json->at("statuses"))
                    script.statuses.push_back(ParsePlayGamesStatus(s));
            script.emptyAuthCode = json->value("emptyAuthCode", false);
            script.playerId = json->value("playerId", script.playerId);
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[PlayGamesSim] The script cannot be read and is ignored: ") +
                                  e.what());
    }
    try {
        if (auto state = ReadScriptFile(dataFolder / "auth" / "play-games.json")) {
            signedIn = state->value("signedIn", false);
            if (state->contains("achievements"))
                achievements = state->at("achievements").get<std::map<std::string, double>>();
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("[PlayGamesSim] The sign-in state cannot be read: ") +
                                  e.what());
    }
}

void PlayGamesSim::SetScript(Script value) {
    std::lock_guard lock(mutex);
    script = std::move(value);
    attempts = 0;
}

void PlayGamesSim::InitializeInstance(bool requestServerAuthCode) {
    Note(std::string("InitializeInstance requestServerAuthCode=") +
         (requestServerAuthCode ? "True" : "False"));
}

void PlayGamesSim::Activate() {
    Note("Activate");
}

bool PlayGamesSim::IsAuthenticated() const {
    std::lock_guard lock(mutex);
    return signedIn;
}

void PlayGamesSim::Authenticate(int interactivity, std::function<void(Status)> callback) {
    Status status;
    {
        std::lock_guard lock(mutex);
        status = script.statuses.empty() ? Status::Success
                                         : script.statuses[std::min(attempts, script.statuses.size() - 1)];
        ++attempts;
        if (status == Status::Success)
            signedIn = true;
    }
    SaveState();
    Note("Authenticate " + std::to_string(interactivity) + " -> " + StatusName(status));
    thread.Post([callback = std::move(callback), status] {
        if (callback)
            callback(status);
    });
}

std::string PlayGamesSim::GetServerAuthCode() {
    std::string player;
    {
        std::lock_guard lock(mutex);
        if (!signedIn || script.emptyAuthCode) {
            journal.push_back("GetServerAuthCode -> empty");
            return {};
        }
        player = script.playerId;
    }
    Note("GetServerAuthCode");
    return CredentialLedger::Instance().Mint({Provider, player});
}

void PlayGamesSim::SignOut() {
    {
        std::lock_guard lock(mutex);
        signedIn = false;
    }
    SaveState();
    Note("SignOut");
}

void PlayGamesSim::ReportProgress(const std::string& id, double progress,
                                  std::function<void(bool)> callback) {
    bool accepted;
    {
        std::lock_guard lock(mutex);
        accepted = signedIn;
        if (accepted)
            achievements[id] = std::max(achievements[id], progress);
    }
    if (accepted)
        SaveState();
    Note("ReportProgress " + id + " " + std::to_string(progress) + (accepted ? "" : " refused"));
    thread.Post([callback = std::move(callback), accepted] {
        if (callback)
            callback(accepted);
    });
}

bool PlayGamesSim::ShowAchievementsUI() {
    const bool shown = IsAuthenticated();
    Note(std::string("ShowAchievementsUI") + (shown ? "" : " refused"));
    if (shown)
        AchievementsScreenSim::Show(Achievements());
    return shown;
}

std::map<std::string, double> PlayGamesSim::Achievements() const {
    std::lock_guard lock(mutex);
    return achievements;
}

std::vector<std::string> PlayGamesSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

void PlayGamesSim::Note(const std::string& line) {
    {
        std::lock_guard lock(mutex);
        journal.push_back(line);
    }
    if (!dataFolder.empty())
        AppendJournalLine(dataFolder / "auth" / "play-games.jsonl", nlohmann::json{{"call", line}}.dump());
}

void PlayGamesSim::SaveState() {
    if (dataFolder.empty())
        return;
    nlohmann::json state;
    {
        std::lock_guard lock(mutex);
        state = {{"signedIn", signedIn}, {"achievements", achievements}};
    }
    std::filesystem::create_directories(dataFolder / "auth");
    Engine::WriteFileAtomically(dataFolder / "auth" / "play-games.json", state.dump());
}

}  // namespace Platform::Auth
