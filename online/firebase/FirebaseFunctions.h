#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "platform/firebase/FunctionsHost.h"

class IFirebaseManager;

/// The hub's client of the callable cloud functions. The functions instance is one per process, shared
/// by every client; it is made from the hub's app after a successful check, and reads and writes of it
/// are locked, since the callables may be awaited from any thread.
class FirebaseFunctions {
public:
    /// `hub` is asked whether the services may be used; `app` gives the functions host of the checked
    /// app (none before a check has succeeded).
    FirebaseFunctions(const IFirebaseManager& hub, std::function<Platform::Firebase::FunctionsHost*()> app);
    ~FirebaseFunctions();
    FirebaseFunctions(const FirebaseFunctions&) = delete;
    FirebaseFunctions& operator=(const FirebaseFunctions&) = delete;

    /// Makes the process's functions instance afresh.
    void Initialize();
    /// The functions instance, made first when there is none; none when it cannot be made.
    Platform::Firebase::FunctionsHost* Func();
    /// True when the hub is available and the instance exists; otherwise logs one error naming the
    /// caller, the hub's status and the instance's state, and answers false.
    bool FunctionsAvailable(const std::string& caller);
    /// Calls "validateIAPReceipt" with the receipt text (null when there is none) and completes with
    /// the reply's data; none when the functions cannot be used. A failed call fails the task.
    Engine::Task<std::optional<nlohmann::json>> ValidateReceipt(std::optional<std::string> receipt);
    /// Calls "getCustomAuthToken" with the user id and completes with the reply's text "token"; none
    /// when the functions cannot be used, the call fails or the reply has no text token.
    Engine::Task<std::optional<std::string>> GetCustomAuthenticationLoginToken(std::string uId);
    /// Forgets the process's functions instance.
    void Dispose();

private:
    Platform::Firebase::FunctionsHost* CreateFunctions() const;

    const IFirebaseManager& hub;
    std::function<Platform::Firebase::FunctionsHost*()> app;
    static inline std::mutex funcMutex;
    static inline Platform::Firebase::FunctionsHost* func = nullptr;
};
