#pragma once

// The pieces the reminder tests share: a hand-moved clock, a pause notifier, a translation table and an
// analytics facade that writes down the notification reports.

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/shell/IApplicationPauseNotifier.h"
#include "foundation/data/ILocalizationProvider.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "online/tests/AnalyticsManagerDouble.h"

namespace Testing {

class HandClock final : public Quorvane::IDateTimeProvider {
public:
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    TimePoint Today() const override { return std::chrono::floor<std::chrono::days>(now); }
    TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9};
};

class PauseNotifier final : public IApplicationPauseNotifier {
public:
    Engine::Event<bool>& OnPause() override { return pause; }
    Engine::Event<bool>& OnLatePause() override { return latePause; }
    void Raise(bool paused) {
        pause.Invoke(paused);
        latePause.Invoke(paused);
    }

private:
    Engine::Event<bool> pause;
    Engine::Event<bool> latePause;
};

/// Translations from a table; a term without one is its own text.
class TableLocalization final : public Quorvane::ILocalizationProvider {
public:
    std::string GetTranslation(const std::string& term, bool, int, bool, bool, const Engine::GameObject*,
                               const std::string&) const override {
        auto it = table.find(term);
        return it != table.end() ? it->second : term;
    }
    std::map<std::string, std::string> table;
};

/// Writes down the notification reports, and the thread each came on.
class NotificationAnalytics final : public AnalyticsManagerDouble {
public:
    void OpenLocalNotification(LocalNotificationType type) override {
        reports.push_back("local " + ToString(type));
        threads.push_back(std::this_thread::get_id());
    }
    void OpenPushNotification(const std::string& id) override {
        reports.push_back("push '" + id + "'");
        threads.push_back(std::this_thread::get_id());
    }
    void NotificationsEnabledIOS() override { reports.push_back("enabled"); }
    void LocalNotificationsPopupConfirm() override { reports.push_back("confirm"); }
    void LocalNotificationsPopupDeny() override { reports.push_back("deny"); }

    std::vector<std::string> reports;
    std::vector<std::thread::id> threads;
};

}  // namespace Testing
