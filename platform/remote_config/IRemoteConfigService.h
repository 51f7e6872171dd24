#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Task.h"

namespace Platform::Firebase {

/// Where the value of a key came from.
enum class ValueSource : std::int32_t { StaticValue = 0, RemoteValue = 1, DefaultValue = 2 };

/// How the last fetch ended.
enum class LastFetchStatus : std::int32_t { Success = 0, Failure = 1, Pending = 2 };

/// The error code of a failed fetch.
enum class FetchFailureReason : std::int32_t { Invalid = 0, Throttled = 1, Error = 2 };

/// The value of one key: its text and where it came from.
struct ConfigValue {
    std::string StringValue;
    ValueSource Source = ValueSource::StaticValue;
};

/// What the service knows about its last fetch.
struct ConfigInfo {
    Firebase::LastFetchStatus LastFetchStatus = Firebase::LastFetchStatus::Pending;
};

/// The remote-config service: values fetched from the server, activated on request, with in-app
/// defaults behind them. Its tasks may complete on any thread; errors are `FirebaseException`s.
class IRemoteConfigService {
public:
    virtual ~IRemoteConfigService() = default;
    /// Asks the server for its values; a cached fetch younger than `cacheExpiration` is reused, so
    /// zero always asks the server. Faults with a `FirebaseException` (code 1 when throttled); a
    /// fetch that ends without an error may still report `Failure` or `Pending` in `Info`.
    virtual Engine::Task<> FetchAsync(std::chrono::seconds cacheExpiration) = 0;
    /// Makes the last fetched values the active ones; true when there was something new to activate.
    virtual Engine::Task<bool> ActivateAsync() = 0;
    /// Replaces the in-app defaults, which answer for keys without an active value.
    virtual Engine::Task<> SetDefaultsAsync(std::map<std::string, std::string> defaults) = 0;
    /// The active value of the key, else its default, else an empty static value. May throw a
    /// `FirebaseException`.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    /// The state of the last fetch.
    virtual ConfigInfo Info() const = 0;
};

}  // namespace Platform::Firebase
