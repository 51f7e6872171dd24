#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "foundation/core/Exceptions.h"
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "persistence/remote_config/RemoteSettingsValidation.h"

namespace Quorvane::RemoteConfig {

/// Whether a freshly read remote value counts as the one already held. Records compare by value, except
/// those whose nested settings compare by identity: a value read anew is never the held one.
template <class T>
struct RemoteValueEquality {
    static bool Same(const T& current, const T& fetched) { return current == fetched; }
};

template <>
struct RemoteValueEquality<FastServiceSettings> {
    static bool Same(const FastServiceSettings& current, const FastServiceSettings& fetched) {
        return &current == &fetched;
    }
};

/// Records that have rules a remote value must keep.
template <class T>
concept ValidatedRecord = requires(const T& value) {
    { ::Validate(value) } -> std::same_as<std::optional<std::string>>;
};

/// The current value of one remote key: the local default until the remote-config service provides a
/// different remote value. A remote value that does not read as a T, or breaks the record's rules, is
/// refused with a log line and the value stays as it was.
///
/// The value is replaced, and `OnValueChange` raised, on the thread that completes an activation;
/// `Value` may be read from any thread and what it returns stays valid for as long as it is held.
template <class T>
class RemoteConfigObject {
    static_assert(
        std::equality_comparable<T>,
        "A remote settings record needs value equality: it decides whether a fetched value is a change.");

public:
    /// An object whose default is the JSON text; throws FormatException when the text does not read
    /// as a T, and InvalidOperationException when there is no remote-config client.
    RemoteConfigObject(std::string prefix, std::string_view defaultValueJson, bool autoRefresh)
        : RemoteConfigObject(std::move(prefix), Quorvane::Json::Deserialize<T>(defaultValueJson),
                             autoRefresh) {}

    /// An object whose default is `defaultValue`; takes the service's remote value when it already has
    /// one. Throws InvalidOperationException when there is no remote-config client.
    RemoteConfigObject(std::string prefix, T defaultValue, bool autoRefresh)
        : core(std::make_shared<Core>(std::move(prefix), std::move(defaultValue))) {
        RemoteConfigManager* manager = RemoteConfigHub::Current();
        if (manager == nullptr)
            throw Quorvane::InvalidOperationException("FirebaseManager should exist!");
        SetAutoRefresh(autoRefresh);
        if (auto remote = core->Fetch(*manager))
            core->Store(std::move(*remote));
    }

    RemoteConfigObject(const RemoteConfigObject&) = delete;
    RemoteConfigObject& operator=(const RemoteConfigObject&) = delete;

    /// The remote key.
    const std::string& Key() const { return core->key; }
    /// The current value.
    std::shared_ptr<const T> Value() const { return core->Load(); }
    /// Raised after the value was replaced by a different remote value.
    Engine::Event<>& OnValueChange() { return core->onValueChange; }

    /// Takes the service's remote value when it differs from the current one.
    void Refresh() { core->Refresh(); }

    /// Refreshes after every activation of fetched values while `autoRefresh` is set; subscribed once.
    void SetAutoRefresh(bool autoRefresh) {
        RemoteConfigManager* manager = RemoteConfigHub::Current();
        if (manager == nullptr)
            throw Quorvane::InvalidOperationException("FirebaseManager should exist!");
        if (subscribedTo == manager)
            manager->OnFetchStart().Remove(refreshToken);
        subscribedTo = nullptr;
        if (!autoRefresh)
            return;
        std::weak_ptr<Core> weak = core;
        refreshToken = manager->OnFetchStart().Add([weak] {
            if (auto alive = weak.lock())
                alive->Refresh();
        });
        subscribedTo = manager;
    }

private:
    struct Core {
        Core(std::string key, T value)
            : key(std::move(key)), value(std::make_shared<const T>(std::move(value))) {}

        std::shared_ptr<const T> Load() const {
            std::lock_guard lock(mutex);
            return value;
        }
        void Store(T next) {
            auto stored = std::make_shared<const T>(std::move(next));
            std::lock_guard lock(mutex);
            value = std::move(stored);
        }

        /// The service's remote value of the key when it has an acceptable one.
        std::optional<T> Fetch(RemoteConfigManager& manager) const {
            std::optional<T> fetched;
            if (!manager.TryGetValue<T>(key, false, fetched) || !fetched)
                return std::nullopt;
            if constexpr (ValidatedRecord<T>) {
                if (auto broken = ::Validate(*fetched)) {
                    Engine::Debug::LogError(
                        fmt::format("Refused remote value. Key={0} Reason={1}", key, *broken));
                    return std::nullopt;
                }
            }
            return fetched;
        }

        void Refresh() {
            try {
                std::optional<T> fetched;
                // The hub is not released while the value is read from it.
                if (!RemoteConfigHub::WithCurrent(
                        [&](RemoteConfigManager& manager) { fetched = Fetch(manager); }))
                    return;
                if (!fetched)
                    return;
                std::shared_ptr<const T> current = Load();
                if (current && RemoteValueEquality<T>::Same(*current, *fetched))
                    return;
                Store(std::move(*fetched));
                onValueChange.Invoke();
            } catch (const std::exception& e) {
                // A failing listener or lookup must not keep the other keys from refreshing.
                Engine::Debug::LogError("Remote settings refresh failed. Key=" + key);
                Engine::Debug::LogException(e);
            }
        }

        const std::string key;
        mutable std::mutex mutex;
        std::shared_ptr<const T> value;
        Engine::Event<> onValueChange;
    };

    std::shared_ptr<Core> core;
    RemoteConfigManager* subscribedTo = nullptr;
    Engine::EventToken refreshToken = 0;
};

}  // namespace Quorvane::RemoteConfig
