/*
 * Follows the log and turns exception entries into analytics reports, one per distinct stack
 * trace, each also given to the recorder when one is set. The constructor subscribes at once or
 * through the scheduler, the destructor unsubscribes, and the two settle who removes the listener
 * through a shared core. Calls into the logger and the facade are made with the core's mutex
 * released.
 */
#include "online/analytics/AnalyticsCrashHandler.h"

#include "common/analytics/IAnalyticsManager.h"

AnalyticsCrashHandler::AnalyticsCrashHandler(IAnalyticsManager& analytics,
                                             std::function<void(std::function<void()>)> schedule,
                                             RecordException record)
    : analytics(analytics), recordException(std::move(record)) {
    std::weak_ptr<Core> weak = core;
    auto subscribe = [this, weak] {
        auto alive = weak.lock();
        if (!alive)
            return;
        {
            // This first look only saves a needless listener; its answer can be out of date once
            // the lock is released, so the state is checked again below.
            std::lock_guard lock(alive->mutex);
            if (alive->stopped || alive->listener != 0)
                return;
        }
        // The logger's lock is taken outside ours: a line logged on another thread holds the logger's
        // lock while it calls the handler, which takes ours.
        const int id =
            Engine::Debug::AddListener([this](const Engine::LogEntry& entry) { HandleLogMessage(entry); });
        bool keep = false;
        {
            std::lock_guard lock(alive->mutex);
            if (!alive->stopped && alive->listener == 0) {
                alive->listener = id;
                keep = true;
            }
        }
        // The handler stopped, or another subscription won, while the lock was free. The new id
        // was stored nowhere, so it has to be removed here.
        if (!keep)
            Engine::Debug::RemoveListener(id);
    };
    if (schedule)
        schedule(subscribe);
    else
        subscribe();
}

AnalyticsCrashHandler::~AnalyticsCrashHandler() {
    int listener = 0;
    {
        std::lock_guard lock(core->mutex);
        core->stopped = true;
        listener = core->listener;
        core->listener = 0;
    }
    // Done after the lock is released, since a thread that is logging may be waiting for it in
    // HandleLogMessage.
    if (listener != 0)
        Engine::Debug::RemoveListener(listener);
}

void AnalyticsCrashHandler::HandleLogMessage(const Engine::LogEntry& entry) {
    if (entry.type != Engine::LogType::Exception)
        return;
    {
        std::lock_guard lock(core->mutex);
        if (!core->exceptions.insert(entry.stackTrace).second)
            return;
    }
    LogException exception(entry.message, entry.stackTrace);
    static const std::string description = Description;
    analytics.LogException(exception.what(), exception.StackTrace(), &description);
    if (recordException)
        recordException(exception);
    Engine::Debug::LogError(std::string("LogException Type: ") + exception.TypeName());
}
