/*
 * Listens to the log and passes exception entries to the analytics facade and, when one is set, to
 * a recorder, once per distinct stack trace. Subscribing may be put off through the scheduler, so
 * it and the destructor share a core whose mutex, stop flag and listener id tell each what the
 * other has done.
 */
#include "online/AnalyticsCrashHandler.h"

#include "online/IAnalyticsManager.h"

AnalyticsCrashHandler::AnalyticsCrashHandler(IAnalyticsManager& analytics,
                                             std::function<void(std::function<void()>)> schedule,
                                             RecordException record)
    : analytics(analytics), recordException(std::move(record)) {
    std::weak_ptr<Core> weak = core;
    auto subscribe = [this, weak] {
        // An expired pointer means the handler was destroyed before its turn came, so the captured
        // this must not be used.
        auto alive = weak.lock();
        if (!alive)
            return;
        std::lock_guard lock(alive->mutex);
        if (alive->stopped || alive->listener != 0)
            return;
        alive->listener =
            Engine::Debug::AddListener([this](const Engine::LogEntry& entry) { HandleLogMessage(entry); });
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
    if (listener != 0)
        Engine::Debug::RemoveListener(listener);
}

void AnalyticsCrashHandler::HandleLogMessage(const Engine::LogEntry& entry) {
    if (entry.type != Engine::LogType::Exception)
        return;
    {
        std::lock_guard lock(core->mutex);
        // The trace alone is the key: a second entry with the same trace ends here even when its
        // message differs.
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
