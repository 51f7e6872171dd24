#include "platform/consent/TrackingAuthorizationSim.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Debug.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Consent {

namespace {

constexpr std::pair<TrackingAuthorizationStatus, std::string_view> kNames[] = {
    {TrackingAuthorizationStatus::NotDetermined, "notDetermined"},
    {TrackingAuthorizationStatus::Restricted, "restricted"},
    {TrackingAuthorizationStatus::Denied, "denied"},
    {TrackingAuthorizationStatus::Authorized, "authorized"},
};

}  // namespace

std::string_view TrackingAuthorizationSim::NameOf(TrackingAuthorizationStatus status) {
    for (const auto& [value, name] : kNames)
        if (value == status)
            return name;
    return "unknown";
}

std::optional<TrackingAuthorizationStatus> TrackingAuthorizationSim::Parse(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name)
            return value;
    return std::nullopt;
}

TrackingAuthorizationSim::TrackingAuthorizationSim(std::filesystem::path dataFolder) {
    if (dataFolder.empty())
        return;
    journalFile = dataFolder / "consent" / "tracking-authorization.jsonl";
    ReadScript(dataFolder / "tracking-authorization-script.json");
}

void TrackingAuthorizationSim::ReadScript(const std::filesystem::path& file) {
    try {
        auto script = ReadScriptFile(file);
        if (!script)
            return;
        const nlohmann::json& json = *script;
        std::vector<TrackingAuthorizationStatus> read;
        for (const auto& entry : json.value("statuses", nlohmann::json::array())) {
            auto status = Parse(entry.get<std::string>());
            if (!status)
                throw std::runtime_error("unknown status " + entry.dump());
            read.push_back(*status);
        }
        auto mode = json.value("delivery", std::string("main"));
        if (mode != "inline" && mode != "main")
            throw std::runtime_error("unknown delivery \"" + mode + "\"");
        statuses = std::move(read);
        delivery = mode == "main" ? Delivery::MainQueue : Delivery::Inline;
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning("The tracking-authorization script " + file.string() +
                                  " cannot be read: " + e.what());
    }
}

void TrackingAuthorizationSim::Script(std::vector<TrackingAuthorizationStatus> list) {
    std::lock_guard lock(mutex);
    statuses = std::move(list);
    used = 0;
}

void TrackingAuthorizationSim::SetDelivery(Delivery mode, std::function<void(std::function<void()>)> postTo) {
    std::lock_guard lock(mutex);
    delivery = mode;
    post = std::move(postTo);
}

void TrackingAuthorizationSim::SetPost(std::function<void(std::function<void()>)> postTo) {
    std::lock_guard lock(mutex);
    post = std::move(postTo);
}

void TrackingAuthorizationSim::RequestAuthorization() {
    Write("call", "RequestAuthorization");
    TrackingAuthorizationStatus status = TrackingAuthorizationStatus::Authorized;
    std::function<void(std::function<void()>)> postTo;
    {
        std::lock_guard lock(mutex);
        if (!statuses.empty())
            status = statuses[std::min(used++, statuses.size() - 1)];
        if (delivery == Delivery::MainQueue)
            postTo = post;
    }
    if (postTo)
        postTo([this, live = std::weak_ptr<bool>(alive), status] {
            if (live.lock())
                Answer(status);
        });
    else
        Answer(status);
}

void TrackingAuthorizationSim::Answer(TrackingAuthorizationStatus status) {
    Write("callback", "OnAuthorizationCompleted", NameOf(status));
    completed.Invoke(status);
}

std::vector<std::string> TrackingAuthorizationSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

void TrackingAuthorizationSim::Write(const std::string& kind, const std::string& what,
                                     std::string_view status) {
    nlohmann::json line = {{kind, what}};
    if (!status.empty())
        line["status"] = status;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard lock(mutex);
    journal.push_back(text);
    if (!journalFile.empty())
        AppendJournalLine(journalFile, text);
}

}  // namespace Platform::Consent
