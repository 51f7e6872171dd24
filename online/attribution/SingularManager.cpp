#include "online/attribution/SingularManager.h"

#include "engine/core/Debug.h"
#include "online/attribution/AttributionSettings.h"

namespace Quorvane::Singular {

SingularManager::SingularManager(IAppTrackingTransparencyModel& att, IAnalyticsManager& analytics,
                                 IAdPaidNotifier& adPaidNotifier,
                                 std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk)
    : att(att), analytics(analytics), adPaidNotifier(adPaidNotifier), sdk(std::move(sdk)) {
    settings.SdkKey = AttributionSettings::SingularKey();
    settings.SdkSecret = AttributionSettings::SingularSecret();
}

SingularManager::~SingularManager() {
    Dispose();
}

void SingularManager::Initialize() {
    {
        std::lock_guard lock(mutex);
        // A reload initialises the session again; a second subscription would report each paid
        // impression twice.
        if (initialized)
            return;
        initialized = true;
    }
    adPaidToken = adPaidNotifier.OnAdPaid().Add(
        [this](std::shared_ptr<const IPaidAdDetails> details) { HandleAdPaid(details); });
    if (att.IsConsentDefined()) {
        DoInitialize();
        return;
    }
    attToken = att.OnPermissionStatusChanged().Add([this](bool granted) { HandleATTStatusChanged(granted); });
}

void SingularManager::HandleATTStatusChanged(bool) {
    if (attToken != 0)
        att.OnPermissionStatusChanged().Remove(attToken);
    attToken = 0;
    DoInitialize();
}

void SingularManager::DoInitialize() {
    {
        std::lock_guard lock(mutex);
        started = true;
    }
    if (sdk)
        sdk->Record("init", {});
}

bool SingularManager::Started() const {
    std::lock_guard lock(mutex);
    return started;
}

void SingularManager::HandleAdPaid(const std::shared_ptr<const IPaidAdDetails>& details) {
    if (!details || !sdk)
        return;
    double revenue = static_cast<double>(details->Value()) / 1'000'000.0;
    sdk->Record("ad_revenue", {{"ad_platform", std::string("Admob")},
                               {"currency", details->CurrencyCode()},
                               {"revenue", revenue},
                               {"ad_unit_id", details->AdUnitId()},
                               {"network_name", details->AdapterName()},
                               {"placement_name", details->PlacementName()},
                               {"ad_type", details->AdType()}});
    Engine::Debug::Log("[QUOR] Sent Ad payment details.");
}

void SingularManager::Record(std::string name, Platform::Analytics::Parameters params) {
    if (sdk)
        sdk->Record(name, params);
}

void SingularManager::Dispose() {
    if (adPaidToken != 0)
        adPaidNotifier.OnAdPaid().Remove(adPaidToken);
    if (attToken != 0)
        att.OnPermissionStatusChanged().Remove(attToken);
    adPaidToken = 0;
    attToken = 0;
}

}  // namespace Quorvane::Singular
