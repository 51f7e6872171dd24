/*
 * Imitates the Facebook SDK in memory. Init sets a due time, and SetNow runs the waiting callbacks
 * on its caller's thread once the clock reaches it. Login and Graph calls settle their result
 * under the mutex and post the callback to the sim's own thread. Callbacks run with the mutex
 * released, so they may call the sim again. App events and purchases go to the analytics recorder,
 * while the other SDK calls are noted in a separate list of lines.
 */
#include "platform/social/FacebookSim.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/auth/CredentialLedger.h"

namespace Platform::Social {

namespace {
nlohmann::json Picture(const std::string& id) {
    return {{"data",
             {{"url", "https://graph.facebook.local/" + id + "/picture?height=128&width=128"},
              {"is_silhouette", false},
              {"cache_key", "ck-" + id}}}};
}

/// The profile as the Graph API answers the game's query; friends are listed whatever the permission.
std::string ProfileReply(const FacebookSim::LoginScript& script) {
    // Friend ids derive from the user's id, as in "local-facebook-user-friend-Sam", so another
    // scripted user gets other friends.
    nlohmann::json friends = nlohmann::json::array();
    for (const char* name : {"Sam", "Kim"})
        friends.push_back({{"id", script.userId + "-friend-" + name},
                           {"first_name", name},
                           {"picture", Picture(script.userId + "-friend-" + name)}});
    return nlohmann::json{{"id", script.userId},
                          {"first_name", script.firstName},
                          {"picture", Picture(script.userId)},
                          {"friends", {{"data", friends}}}}
        .dump();
}
}  // namespace

// The recorder is never null after this; Events and the logging methods use it without a check.
FacebookSim::FacebookSim(std::shared_ptr<Analytics::AnalyticsRecorder> events)
    : journal(events ? std::move(events) : std::make_shared<Analytics::AnalyticsRecorder>("facebook", "")) {}

void FacebookSim::SetInitScript(InitScript value) {
    std::lock_guard lock(mutex);
    script = value;
}

bool FacebookSim::IsInitialized() const {
    std::lock_guard lock(mutex);
    return initialized;
}

// Repeated calls share the first due time: with a delay of 2, Init at 10 sets 12, and another at
// 11 also waits for 12. Under a script of "never" the callback is only queued, and a later Init
// with another script can set the due time for it as well.
void FacebookSim::Init(std::function<void()> onInitComplete) {
    double current = 0;
    {
        std::lock_guard lock(mutex);
        calls.emplace_back("Init");
        if (onInitComplete)
            waiting.push_back(std::move(onInitComplete));
        current = clock.Now();
        if (!script.never && !initDue)
            initDue = current + script.delaySeconds;
        RearmClock();
        if (script.never)
            return;
    }
    // SetNow takes the mutex itself, so it runs after the block. Passing the current time lets a
    // zero delay, or a due time already past, complete before Init returns.
    SetNow(current);
}

void FacebookSim::RearmClock() {
    // The clock stays armed while initialisation has not run or a callback waits. Otherwise it is
    // set to Never, so frames leave SetNow early.
    clock.DueAt(initDue && (!initialized || !waiting.empty()) ? *initDue : DueClock::Never);
}

void FacebookSim::SetNow(double seconds) {
    // Every frame moves the clock; only one that reaches the initialisation with work left takes the lock.
    if (!clock.Advance(seconds))
        return;
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex);
        // Tested again under the lock, since the clock was advanced without it.
        if (!initDue || *initDue > clock.Now())
            return;
        initialized = true;
        // Taking the whole list runs each callback once; an Init made from inside a callback
        // queues into the emptied list.
        ready.swap(waiting);
        RearmClock();
    }
    for (auto& callback : ready)
        callback();
}

void FacebookSim::ActivateApp() {
    Note("ActivateApp");
}

void FacebookSim::SetAutoLogAppEventsEnabled(bool enabled) {
    {
        std::lock_guard lock(mutex);
        autoLog = enabled;
    }
    Note(std::string("SetAutoLogAppEventsEnabled ") + (enabled ? "True" : "False"));
}

void FacebookSim::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                              const Analytics::Parameters& parameters) {
    // A copy is extended, so the caller's map stays as it was. A given value replaces an entry
    // already named "_valueToSum".
    Analytics::Parameters recorded = parameters;
    if (valueToSum)
        recorded["_valueToSum"] = static_cast<double>(*valueToSum);
    journal->Record(name, recorded);
}

void FacebookSim::LogPurchase(double amount, const std::string& currency,
                              const Analytics::Parameters& parameters) {
    Analytics::Parameters recorded = parameters;
    // The arguments win over entries of the same names in the parameters.
    recorded["_amount"] = amount;
    recorded["_currency"] = currency;
    journal->Record("fb_mobile_purchase", recorded);
}

void FacebookSim::SetLoginScript(LoginScript script) {
    std::lock_guard lock(mutex);
    loginScript = std::move(script);
}

bool FacebookSim::IsLoggedIn() const {
    std::lock_guard lock(mutex);
    return token.has_value();
}

std::optional<FacebookSim::AccessToken> FacebookSim::CurrentAccessToken() const {
    std::lock_guard lock(mutex);
    return token;
}

// The token changes before the callback is posted, so the callback can already find it. Only a
// success replaces the token: a cancelled or failed login leaves the earlier one in place and uses
// up no token number.
void FacebookSim::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(LoginResult)> callback) {
    LoginResult result;
    {
        std::lock_guard lock(mutex);
        calls.emplace_back("LogInWithReadPermissions");
        switch (loginScript.login) {
            case LoginReply::Success: {
                AccessToken granted{loginScript.userId, "fb-token-" + std::to_string(++logins), {}};
                // Withholding the friends permission does not fail the login: asking for "email"
                // and "user_friends" with grantFriends off succeeds with "email" alone. Callers
                // have to look at the granted list.
                for (const auto& permission : permissions)
                    if (permission != FriendsPermission || loginScript.grantFriends)
                        granted.Permissions.push_back(permission);
                token = std::move(granted);
                break;
            }
            case LoginReply::Cancelled:
                // A cancelled login carries an error text too, so Cancelled has to be tested
                // before Error to tell it from a failure.
                result.Cancelled = true;
                result.Error = "User cancelled login";
                break;
            case LoginReply::Error:
                result.Error = "Login failed: the network is unreachable";
                break;
        }
    }
    thread.Post([callback = std::move(callback), result] {
        if (callback)
            callback(result);
    });
}

void FacebookSim::LogOut() {
    std::lock_guard lock(mutex);
    calls.emplace_back("LogOut");
    token.reset();
}

void FacebookSim::API(const std::string& query, const std::string& method,
                      std::function<void(GraphResult)> callback) {
    GraphResult result;
    {
        std::lock_guard lock(mutex);
        // The journal drops the query's parameters: GET "me?fields=id" is noted as "API GET me".
        // Without a '?' the whole query is kept.
        calls.push_back("API " + method + " " + query.substr(0, query.find('?')));
        if (!token) {
            result.Error = "An active access token must be used to query information about the current user.";
        } else {
            switch (loginScript.graph) {
                case GraphReply::Valid:
                    result.RawResult = ProfileReply(loginScript);
                    break;
                case GraphReply::Error:
                    result.Error = "(#4) Application request limit reached";
                    break;
                case GraphReply::Malformed:
                    // The profile is longer than 40 characters, so the cut loses the closing brace
                    // and the text no longer parses.
                    result.RawResult = ProfileReply(loginScript).substr(0, 40);
                    break;
            }
        }
    }
    thread.Post([callback = std::move(callback), result] {
        if (callback)
            callback(result);
    });
}

// A token string from before a logout or a newer login no longer matches and gives an empty
// credential. The user id is copied out so that the ledger is called without the sim's lock.
std::string FacebookSim::GetCredential(const std::string& tokenString) {
    std::string user;
    {
        std::lock_guard lock(mutex);
        if (!token || token->TokenString != tokenString)
            return {};
        user = token->UserId;
    }
    return Auth::CredentialLedger::Instance().Mint({Provider, user});
}

bool FacebookSim::AutoLogAppEventsEnabled() const {
    std::lock_guard lock(mutex);
    return autoLog;
}

std::vector<std::string> FacebookSim::Journal() const {
    std::lock_guard lock(mutex);
    return calls;
}

// Takes the lock itself, so callers must not hold it; methods that already do add to the list
// directly.
void FacebookSim::Note(std::string line) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(line));
}

}  // namespace Platform::Social
