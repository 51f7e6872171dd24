#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/common/DueClock.h"
#include "platform/common/SimThread.h"

namespace Platform::Social {

/// The local Facebook SDK: `Init` completes once the sim's clock (`SetNow`, seconds) has passed the
/// scripted delay, or never; app events and purchases are recorded in the "facebook" analytics journal.
/// The completion callback runs on the thread that moves the clock past the delay (the main thread in the
/// game). Login and Graph queries answer on the sim's own thread, as the login script says: a login that
/// succeeds (granting "user_friends" or not), is cancelled or fails; a Graph reply that is the profile,
/// an error or text that is not JSON. Safe from any thread.
class FacebookSim {
public:
    static constexpr const char* Provider = "facebook.com";
    static constexpr const char* FriendsPermission = "user_friends";

    /// The SDK's current access token.
    struct AccessToken {
        std::string UserId;
        std::string TokenString;
        std::vector<std::string> Permissions;
    };
    /// What a login hands its callback.
    struct LoginResult {
        bool Cancelled = false;
        /// The error text; none on success.
        std::optional<std::string> Error;
    };
    /// What a Graph query hands its callback.
    struct GraphResult {
        std::optional<std::string> Error;
        /// The reply's JSON text.
        std::string RawResult;
    };
    enum class LoginReply { Success, Cancelled, Error };
    enum class GraphReply { Valid, Error, Malformed };
    /// How the next logins and Graph queries answer.
    struct LoginScript {
        LoginReply login = LoginReply::Success;
        /// Whether the login grants the "user_friends" permission asked for.
        bool grantFriends = true;
        GraphReply graph = GraphReply::Valid;
        std::string userId = "local-facebook-user";
        std::string firstName = "Robin";
    };

    /// How initialisation goes: after `delaySeconds`, or never.
    struct InitScript {
        double delaySeconds = 0;
        bool never = false;
    };

    /// `journal` receives the app events; without one the sim keeps its own in memory.
    explicit FacebookSim(std::shared_ptr<Analytics::AnalyticsRecorder> journal = nullptr);

    void SetInitScript(InitScript script);
    bool IsInitialized() const;
    /// Starts initialisation (again); the callback is called once it is done.
    void Init(std::function<void()> onInitComplete);
    void SetNow(double seconds);
    void ActivateApp();
    void SetAutoLogAppEventsEnabled(bool enabled);
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Analytics::Parameters& parameters);
    void LogPurchase(double amount, const std::string& currency, const Analytics::Parameters& parameters);

    void SetLoginScript(LoginScript script);
    bool IsLoggedIn() const;
    /// The current token; none while logged out.
    std::optional<AccessToken> CurrentAccessToken() const;
    /// Logs in as the script says, granting the asked permissions the script allows.
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(LoginResult)> callback);
    void LogOut();
    /// Answers a Graph query ("me?fields=…") as the script says.
    void API(const std::string& query, const std::string& method, std::function<void(GraphResult)> callback);
    /// The identity service's credential for the current token (single use); empty for any other token.
    std::string GetCredential(const std::string& tokenString);
    /// Waits until every login and Graph answer queued so far has run.
    void WaitIdle() { thread.WaitIdle(); }

    bool AutoLogAppEventsEnabled() const;
    /// The SDK calls made, oldest first ("Init", "ActivateApp", "SetAutoLogAppEventsEnabled False" …).
    std::vector<std::string> Journal() const;
    Analytics::AnalyticsRecorder& Events() { return *journal; }

private:
    void Note(std::string line);
    /// Tells the clock when SetNow has work next (under the lock).
    void RearmClock();

    std::shared_ptr<Analytics::AnalyticsRecorder> journal;
    mutable std::mutex mutex;
    InitScript script;
    bool initialized = false;
    bool autoLog = true;
    // The clock, and the moment the initialisation's callbacks are due while some wait (under the lock).
    DueClock clock;
    std::optional<double> initDue;
    std::vector<std::function<void()>> waiting;
    std::vector<std::string> calls;
    LoginScript loginScript;
    std::optional<AccessToken> token;
    int logins = 0;
    SimThread thread;
};

}  // namespace Platform::Social
