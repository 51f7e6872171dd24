#pragma once

#include <string>

#include "platform/analytics/AnalyticsValue.h"

namespace Platform::Analytics {

/// Whatever receives the facade's events for one analytics service: the service's recorder, or the
/// adapter in front of it.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    /// Receives one event; safe from any thread.
    virtual void Record(std::string name, Parameters params) = 0;
};

}  // namespace Platform::Analytics
