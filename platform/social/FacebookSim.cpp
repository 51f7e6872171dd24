#include "platform/social/FacebookSim.h"

#include <algorithm>

namespace Platform::Social {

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

void FacebookSim::Init(std::function<void()> onInitComplete) {
    double current = 0;
    {
        std::lock_guard lock(mutex);
        calls.emplace_back("Init");
        if (onInitComplete)
            waiting.push_back(std::move(onInitComplete));
        if (script.never)
            return;
        if (!initDue)
            initDue = now + script.delaySeconds;
        current = now;
    }
    SetNow(current);
}

void FacebookSim::SetNow(double seconds) {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex);
        now = std::max(now, seconds);
        if (!initDue || *initDue > now)
            return;
        initialized = true;
        ready.swap(waiting);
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
    Analytics::Parameters recorded = parameters;
    if (valueToSum)
        recorded["_valueToSum"] = static_cast<double>(*valueToSum);
    journal->Record(name, recorded);
}

void FacebookSim::LogPurchase(double amount, const std::string& currency,
                              const Analytics::Parameters& parameters) {
    Analytics::Parameters recorded = parameters;
    recorded["_amount"] = amount;
    recorded["_currency"] = currency;
    journal->Record("fb_mobile_purchase", recorded);
}

bool FacebookSim::AutoLogAppEventsEnabled() const {
    std::lock_guard lock(mutex);
    return autoLog;
}

std::vector<std::string> FacebookSim::Journal() const {
    std::lock_guard lock(mutex);
    return calls;
}

void FacebookSim::Note(std::string line) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(line));
}

}  // namespace Platform::Social
