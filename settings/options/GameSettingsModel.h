#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/options/IGameSettingsModel.h"
#include "persistence/IPersistence.h"
#include "persistence/records/GameSettingsData.h"

class LanguageSettings;

/// Owns the player options for the whole process: stores them in full at every change and raises the
/// option's event, and applies the frame-rate rule.
class GameSettingsModel final : public IGameSettingsModel {
public:
    static constexpr int TARGET_FPS = 120;
    static constexpr int LOW_PERFORMANCE_FPS = 30;
    /// The legal pages; settings of the build, overridable with VELMORA_PRIVACY_POLICY_URL and
    /// VELMORA_TERMS_URL.
    static std::string PRIVACY_POLICY_URL();
    static std::string TERMS_AND_CONDITIONS();

    explicit GameSettingsModel(IPersistence& persistence);
    ~GameSettingsModel() override;

    bool IsNotificationActive() const override { return data.isNotificationActive; }
    bool IsSoundActive() const override { return data.isSoundActive; }
    bool IsMusicActive() const override { return data.isMusicActive; }
    bool IsHighPerformanceActive() const override { return data.isHighPerformanceActive; }
    std::string ActiveLanguage() const override;
    bool PlatformAutoLogin() const override { return data.platformAutoLogin; }
    bool IsExitStageInteractable() const override { return exitStageInteractable; }
    void SetIsExitStageInteractable(bool value) override { exitStageInteractable = value; }

    Engine::Event<bool>& OnSoundChange() override { return soundChange; }
    Engine::Event<bool>& OnMusicChange() override { return musicChange; }
    Engine::Event<bool>& OnNotificationChange() override { return notificationChange; }
    Engine::Event<bool>& OnHighPerformanceChange() override { return highPerformanceChange; }
    Engine::Event<bool>& OnPlatformAutoLoginChange() override { return autoLoginChange; }
    Engine::Event<>& OnLanguageChange() override { return languageChange; }

    void ChangeLanguage(const std::string& lang) override;
    void SendFeedback() override;
    void ShowPrivacyPolicy() override;
    void ShowTermsAndConditions() override;
    void ToggleMusic(bool active) override;
    void ToggleNotification(bool active) override;
    void TogglePlatformAutoLogin(bool active) override;
    void ToggleHighPerformance(bool active) override;
    void ToggleSound(bool active) override;
    /// Applies the screen and frame-rate settings again.
    void Setup();

    /// The feedback mail's body.
    std::string FeedbackBody() const;
    /// Where the feedback mail reads the player's cloud id from; without one the mail names none.
    void SetPlayerIdSource(std::function<std::string()> source) { playerId = std::move(source); }

private:
    void ApplyFrameRate();
    void Store();

    bool exitStageInteractable = true;
    GameSettingsData data;
    IPersistence& persistence;
    std::unique_ptr<LanguageSettings> language;
    std::function<std::string()> playerId;
    Engine::EventToken languageToken = 0;
    Engine::Event<bool> soundChange, musicChange, notificationChange, highPerformanceChange, autoLoginChange;
    Engine::Event<> languageChange;
};
