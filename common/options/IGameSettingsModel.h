#pragma once

#include <string>

#include "engine/core/Event.h"

/// The player options: sound, music, reminders, high performance, language, platform sign-in.
class IGameSettingsModel {
public:
    virtual ~IGameSettingsModel() = default;
    virtual bool IsNotificationActive() const = 0;
    virtual bool IsSoundActive() const = 0;
    virtual bool IsMusicActive() const = 0;
    virtual bool IsHighPerformanceActive() const = 0;
    /// Never empty once the model exists: the device's language stands in for an unset one.
    virtual std::string ActiveLanguage() const = 0;
    virtual bool PlatformAutoLogin() const = 0;
    /// Whether the settings screen's exit-stage button may be used (not stored).
    virtual bool IsExitStageInteractable() const = 0;
    virtual void SetIsExitStageInteractable(bool value) = 0;

    virtual Engine::Event<bool>& OnSoundChange() = 0;
    virtual Engine::Event<bool>& OnMusicChange() = 0;
    virtual Engine::Event<bool>& OnNotificationChange() = 0;
    virtual Engine::Event<bool>& OnHighPerformanceChange() = 0;
    virtual Engine::Event<bool>& OnPlatformAutoLoginChange() = 0;
    virtual Engine::Event<>& OnLanguageChange() = 0;

    /// Each toggle stores the whole record and raises its event, even when the value is unchanged.
    virtual void ChangeLanguage(const std::string& lang) = 0;
    virtual void SendFeedback() = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTermsAndConditions() = 0;
    virtual void ToggleMusic(bool active) = 0;
    virtual void ToggleNotification(bool active) = 0;
    virtual void TogglePlatformAutoLogin(bool active) = 0;
    virtual void ToggleHighPerformance(bool active) = 0;
    virtual void ToggleSound(bool active) = 0;
};
