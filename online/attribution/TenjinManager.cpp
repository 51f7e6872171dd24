#include "online/attribution/TenjinManager.h"

#include <nlohmann/json.hpp>

#include "online/attribution/AttributionSettings.h"

namespace {
std::string Text(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}
}  // namespace

TenjinManager::TenjinManager(Engine::Event<bool>& onPause,
                             std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk)
    : onPause(onPause), sdk(std::move(sdk)), apiKey(AttributionSettings::TenjinKey()) {
    pauseToken = onPause.Add([this](bool paused) {
        if (!paused)
            Connect();
    });
}

TenjinManager::~TenjinManager() {
    onPause.Remove(pauseToken);
}

void TenjinManager::Initialize() {
    Connect();
}

void TenjinManager::HandlePermissionStatusChanged(bool granted) {
    if (granted)
        Connect();
}

void TenjinManager::Connect() {
    if (sdk)
        sdk->Record("connect", {});
}

void TenjinManager::LogPayment(const std::string& productId, const std::string& currency, double price,
                               const std::string& receipt, const std::string& result) {
    if (result != "success" || !sdk)
        return;
    auto outer = nlohmann::json::parse(receipt, nullptr, false);
    if (!outer.is_object() || !outer.contains("Payload") || !outer["Payload"].is_string())
        return;
    auto payload = nlohmann::json::parse(outer["Payload"].get<std::string>(), nullptr, false);
    if (!payload.is_object() || !payload.contains("json") || !payload.contains("signature"))
        return;
    sdk->Record("transaction", {{"product_id", productId},
                                {"currency", currency},
                                {"quantity", 1},
                                {"unit_price", price},
                                {"purchase_data", Text(payload["json"])},
                                {"signature", Text(payload["signature"])}});
}

void TenjinManager::LogCustom(const std::string& name) {
    if (sdk)
        sdk->Record(name, {});
}

void TenjinManager::LogCustom(const std::string& name, int value) {
    if (sdk)
        sdk->Record(name, {{"value", std::to_string(value)}});
}
