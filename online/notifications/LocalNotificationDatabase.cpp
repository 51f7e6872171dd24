/*
 * Loads the reminder texts on first use and picks random entries from them. Instance reads the
 * resource, checks its nesting depth, parses it and keeps the result for later calls, while
 * GetRandomNotificationByType draws from the entries of whichever database it is called on.
 */
#include "online/notifications/LocalNotificationDatabase.h"

#include <mutex>

#include "engine/core/JsonDepthLimit.h"
#include "engine/resources/Resources.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/json/Json.h"

VELMORA_JSON_INSTANTIATE(LocalNotificationSettings);

// The lock covers both the check and the load, so two threads asking first cannot both build the
// database. Once set, the instance is never replaced, so the returned reference stays valid after
// the lock is released.
LocalNotificationDatabase& LocalNotificationDatabase::Instance() {
    static std::mutex mutex;
    static std::unique_ptr<LocalNotificationDatabase> instance;
    std::lock_guard lock(mutex);
    if (!instance) {
        auto text = Engine::Resources::LoadText(Path);
        if (!text)
            throw Quorvane::InvalidOperationException(std::string("The reminder texts ") + Path +
                                                      " are missing.");
        try {
            Engine::JsonDepthLimit::Check(*text, Path);
            // Assigned only after parsing succeeds; a failure leaves the pointer null and the next
            // call loads again.
            instance = std::make_unique<LocalNotificationDatabase>(
                Quorvane::Json::Deserialize<LocalNotificationSettings>(*text));
        } catch (const std::exception& e) {
            throw Quorvane::InvalidOperationException(std::string("The reminder texts ") + Path +
                                                      " cannot be read: " + e.what());
        }
    }
    return *instance;
}

// The kind is matched first and the draw is made among the matches only; the entry is returned as
// a copy.
LocalNotificationDatabaseEntry LocalNotificationDatabase::GetRandomNotificationByType(
    LocalNotificationType type, Quorvane::IRandomProvider* random) const {
    return Quorvane::EnumerableExtensions::Random(
        settings.LocalNotifications,
        [type](const LocalNotificationDatabaseEntry& entry) { return entry.NotificationType == type; },
        random);
}
