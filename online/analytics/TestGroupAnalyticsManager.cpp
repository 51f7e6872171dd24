#include "online/analytics/TestGroupAnalyticsManager.h"

#include "common/analytics/IAnalyticsManager.h"
#include "persistence/remote_config/RemoteSettings.h"

void TestGroupAnalyticsManager::Evaluate(IAnalyticsManager& analytics) {
    for (auto* metadata : Quorvane::RemoteConfig::RemoteSettings::RemoteMetadata()) {
        auto value = metadata != nullptr ? metadata->Value() : nullptr;
        if (value && value->TestGroup() && !value->TestGroup()->empty())
            analytics.TestGroup(*value->TestGroup());
    }
}
