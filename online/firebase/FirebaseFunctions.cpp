/*
 * Calls two cloud functions through a host pointer that all clients share. Each public call first
 * passes FunctionsAvailable, which asks the hub and then has Func make the host if there is none
 * yet; a refusal gives an already completed task with no value. Otherwise a coroutine makes the
 * call and unpacks the reply. The two differ on failure: receipt validation lets the exception
 * reach the awaiting caller, while the token call logs it and completes with none.
 */
#include "online/firebase/FirebaseFunctions.h"

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "online/firebase/IFirebaseManager.h"

namespace {

/// The reply as logged: every purchase token and order id in it masked, so neither reaches the log.
std::string MaskedReply(nlohmann::json reply) {
    // The lambda takes itself as a parameter because a lambda has no name to recurse by. Keys are
    // compared exactly, case included, and a matching value is replaced whole, whatever its type.
    auto mask = [](auto& self, nlohmann::json& node) -> void {
        if (node.is_object()) {
            for (auto& [key, value] : node.items()) {
                if (key == "purchaseToken" || key == "token" || key == "orderId")
                    value = "***";
                else
                    self(self, value);
            }
        } else if (node.is_array()) {
            for (auto& value : node)
                self(self, value);
        } else if (node.is_string()) {
            // The content is often JSON text of its own.
            auto text = node.get<std::string>();
            // Parsing without exceptions, since ordinary text is expected here. Only an object or
            // array is walked: the string {"orderId":"A1"} is stored back as {"orderId":"***"},
            // while "12" stays as it is.
            auto parsed = nlohmann::json::parse(text, nullptr, false);
            if (!parsed.is_discarded() && (parsed.is_object() || parsed.is_array())) {
                self(self, parsed);
                node = parsed.dump();
            }
        }
    };
    mask(mask, reply);
    // Invalid UTF-8 is replaced instead of making the dump throw, so logging can't fail a call
    // that succeeded.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Engine::Task<Platform::Firebase::HttpsCallableResult> StartValidateCall(
    Platform::Firebase::FunctionsHost* host, nlohmann::json data) {
    return host->GetHttpsCallable("validateIAPReceipt").CallAsync(std::move(data));
}

// The parameters are taken by value because the coroutine keeps them across its suspension, when
// the caller's own objects may be gone.
Engine::Task<std::optional<nlohmann::json>> CallValidate(Platform::Firebase::FunctionsHost* host,
                                                         nlohmann::json data) {
    // The call is made outside the await: temporaries of a co_await expression are unsafe with GCC 12.
    Engine::Task<Platform::Firebase::HttpsCallableResult> call = StartValidateCall(host, std::move(data));
    auto result = co_await call;
    // MaskedReply works on its own copy, so the caller still receives the real tokens and order
    // ids.
    Engine::Debug::Log("Validate receipt reply: " + MaskedReply(result.Data));
    co_return std::optional<nlohmann::json>(std::move(result.Data));
}

Engine::Task<std::optional<std::string>> CallToken(Platform::Firebase::FunctionsHost* host, std::string uId) {
    try {
        auto result = co_await host->GetHttpsCallable("getCustomAuthToken").CallAsync(nlohmann::json(uId));
        if (!result.Data.is_object())
            throw Engine::InvalidCastException("The reply is not a map.");
        auto token = result.Data.find("token");
        if (token == result.Data.end())
            throw Engine::KeyNotFoundException("The reply has no token.");
        // A token of another type, such as null, is answered with none and no error in the log,
        // unlike a missing one.
        if (!token->is_string())
            co_return std::nullopt;
        co_return token->get<std::string>();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to get login token");
        Engine::Debug::LogException(e);
    }
    co_return std::nullopt;
}

}  // namespace

FirebaseFunctions::FirebaseFunctions(const IFirebaseManager& hub,
                                     std::function<Platform::Firebase::FunctionsHost*()> app)
    : hub(hub), app(std::move(app)) {}

FirebaseFunctions::~FirebaseFunctions() = default;

Platform::Firebase::FunctionsHost* FirebaseFunctions::CreateFunctions() const {
    try {
        auto* host = app ? app() : nullptr;
        // Thrown inside the try so that a missing host and a failing callback end in the same log
        // entries and the same null.
        if (host == nullptr)
            throw Engine::InvalidOperationException("There is no checked app to take the functions of.");
        return host;
    } catch (const std::exception& e) {
        Engine::Debug::LogError("Failed to create firebase functions");
        Engine::Debug::LogException(e);
        return nullptr;
    }
}

void FirebaseFunctions::Initialize() {
    // Made before the lock is taken, so the callback never runs under it. A failure stores null,
    // and the next Func call tries again.
    auto* made = CreateFunctions();
    std::lock_guard lock(funcMutex);
    func = made;
}

Platform::Firebase::FunctionsHost* FirebaseFunctions::Func() {
    {
        std::lock_guard lock(funcMutex);
        if (func != nullptr)
            return func;
    }
    auto* made = CreateFunctions();
    std::lock_guard lock(funcMutex);
    // Another thread may have stored a host while this one was making its own; the first stored
    // wins, so callers share one.
    if (func == nullptr)
        func = made;
    return func;
}

bool FirebaseFunctions::FunctionsAvailable(const std::string& caller) {
    // The hub is asked first, so no host is made while the services are unavailable.
    if (hub.Available() && Func() != nullptr)
        return true;
    Platform::Firebase::FunctionsHost* current = nullptr;
    {
        std::lock_guard lock(funcMutex);
        // Read directly, because Func would try to make the host again just for the message.
        current = func;
    }
    Engine::Debug::LogError("Failed to execute " + caller + ". " + "Dependency Status=" +
                            Platform::Firebase::DependencyStatusName(hub.GetDependencyStatus()) +
                            "Func status: " + (current != nullptr ? "FunctionsHost" : ""));
    return false;
}

Engine::Task<std::optional<nlohmann::json>> FirebaseFunctions::ValidateReceipt(
    std::optional<std::string> receipt) {
    if (!FunctionsAvailable("ValidateReceipt"))
        return Engine::Task<std::optional<nlohmann::json>>::FromResult(std::nullopt);
    return CallValidate(Func(), receipt ? nlohmann::json(*receipt) : nlohmann::json());
}

Engine::Task<std::optional<std::string>> FirebaseFunctions::GetCustomAuthenticationLoginToken(
    std::string uId) {
    if (!FunctionsAvailable("GetCustomAuthenticationLoginToken"))
        return Engine::Task<std::optional<std::string>>::FromResult(std::nullopt);
    return CallToken(Func(), std::move(uId));
}

void FirebaseFunctions::Dispose() {
    // The host is forgotten, not deleted. The pointer is static, so this affects every client, and
    // a later Func call fetches a host again.
    std::lock_guard lock(funcMutex);
    func = nullptr;
}
