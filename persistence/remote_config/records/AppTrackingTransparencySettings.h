#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include "foundation/json/JsonRecord.h"

/// When the tracking-consent request is made.
enum class AppTrackingTransparencyTime : std::int32_t { Never = 0, GameStart = 1 };

/// Tuning of the tracking-consent prompt (remote key "appTrackingTransparencySettings"; its default is
/// built in code: no pre-prompt, asked at game start).
class AppTrackingTransparencySettings {
public:
    AppTrackingTransparencySettings() = default;
    AppTrackingTransparencySettings(bool showPopup, AppTrackingTransparencyTime time)
        : showPopup(showPopup), time(time) {}

    /// Show the game's pre-prompt before the platform request.
    bool ShowPopup() const { return showPopup; }
    AppTrackingTransparencyTime Time() const { return time; }

    VELMORA_JSON_RECORD_FIELDS(AppTrackingTransparencySettings,
                               VELMORA_JSON_FIELD_NAMED(showPopup, "showPopup"),
                               VELMORA_JSON_FIELD_NAMED(time, "time"))
    bool operator==(const AppTrackingTransparencySettings& other) const {
        return std::tie(showPopup, time) == std::tie(other.showPopup, other.time);
    }

private:
    bool showPopup = false;
    AppTrackingTransparencyTime time = AppTrackingTransparencyTime::Never;
};

VELMORA_JSON_EXTERN(AppTrackingTransparencySettings);
VELMORA_JSON_EXTERN(std::optional<AppTrackingTransparencySettings>);
