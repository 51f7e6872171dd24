#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/consent/ITrackingAuthorization.h"

namespace Platform::Consent {

/// A local tracking-authorization request: each request is answered with the next scripted status, and
/// every request and answer is appended to "consent/tracking-authorization.jsonl" in the data folder.
///
/// The script comes from "tracking-authorization-script.json" in the data folder and from the test API:
///   {"statuses": ["authorized" | "denied" | "restricted" | "notDetermined", …], "delivery": "inline" |
///   "main"}
/// The list is used in order and its last entry repeats; without one every request is authorised. The
/// answer comes through the post function (the main queue) when one is set, unless the delivery is
/// "inline": then it comes inside the request.
class TrackingAuthorizationSim final : public ITrackingAuthorization {
public:
    enum class Delivery { Inline, MainQueue };

    /// Reads the script file of `dataFolder` when there is one; an empty folder keeps no journal file.
    explicit TrackingAuthorizationSim(std::filesystem::path dataFolder);

    Engine::Event<TrackingAuthorizationStatus>& OnAuthorizationCompleted() override { return completed; }
    void RequestAuthorization() override;

    void Script(std::vector<TrackingAuthorizationStatus> statuses);
    /// Answers through `post` (MainQueue) or inside the request (Inline).
    void SetDelivery(Delivery mode, std::function<void(std::function<void()>)> post = {});
    /// Sets the post function of the main-queue delivery.
    void SetPost(std::function<void(std::function<void()>)> postTo);
    /// The journal lines written so far, oldest first.
    std::vector<std::string> Journal() const;

    /// The script's name of a status ("authorized" …).
    static std::string_view NameOf(TrackingAuthorizationStatus status);
    /// The status of a script name; none for an unknown one.
    static std::optional<TrackingAuthorizationStatus> Parse(std::string_view name);

private:
    void ReadScript(const std::filesystem::path& file);
    void Answer(TrackingAuthorizationStatus status);
    void Write(const std::string& kind, const std::string& what, std::string_view status = {});

    std::filesystem::path journalFile;
    mutable std::mutex mutex;
    std::vector<TrackingAuthorizationStatus> statuses;
    std::size_t used = 0;
    Delivery delivery = Delivery::MainQueue;
    std::function<void(std::function<void()>)> post;
    std::vector<std::string> journal;
    Engine::Event<TrackingAuthorizationStatus> completed;
    // A posted answer finds the sim gone once this is released.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Platform::Consent
