#pragma once

#include <cstdint>
#include <optional>
#include "foundation/json/JsonRecord.h"

/// When the tracking-consent request is made.
enum class AppTrackingTransparencyTime : std::int32_t { Never = 0, GameStart = 1 };

/// Tuning of the tracking-consent prompt (remote key "appTrackingTransparencySettings"; its default is
/// built in code: no pre-prompt, asked at game start).
struct AppTrackingTransparencySettings {
    /// Show the game's pre-prompt before the platform request.
    bool ShowPopup = false;
    AppTrackingTransparencyTime Time = AppTrackingTransparencyTime::Never;

    VELMORA_JSON_RECORD_FIELDS(AppTrackingTransparencySettings,
                               VELMORA_JSON_FIELD_NAMED(ShowPopup, "showPopup"),
                               VELMORA_JSON_FIELD_NAMED(Time, "time"))
    bool operator==(const AppTrackingTransparencySettings&) const = default;
};

VELMORA_JSON_EXTERN(AppTrackingTransparencySettings);
VELMORA_JSON_EXTERN(std::optional<AppTrackingTransparencySettings>);
