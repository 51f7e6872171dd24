#pragma once

#include <string>

#include "foundation/json/JsonRecord.h"

/// Whether the platform signs the player in by itself on a first start (the platform sign-in's
/// GetFirstAutoLoginBehavior).
inline constexpr bool FirstPlatformAutoLoginBehavior = true;

/// The player options as stored under the preference key "Settings".
struct GameSettingsData {
    bool isNotificationActive = true;
    bool isSoundActive = true;
    bool isMusicActive = true;
    bool isHighPerformanceActive = true;
    std::string activeLanguage;
    bool platformAutoLogin = FirstPlatformAutoLoginBehavior;

    /// The record as indented JSON.
    std::string ToString() const;

    VELMORA_JSON_RECORD(GameSettingsData, isNotificationActive, isSoundActive, isMusicActive,
                        isHighPerformanceActive, activeLanguage, platformAutoLogin)
};
