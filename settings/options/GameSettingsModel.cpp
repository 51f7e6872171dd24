/*
 * Keeps the player's options in one record, loaded at construction and handed back whole to
 * persistence by each toggle. A toggle changes the record, stores it and then raises its event, so
 * listeners run after the store call. Language changes go through LanguageSettings, whose event is
 * passed on as this model's own. The high-performance option also drives vsync and the target
 * frame rate.
 */
#include "settings/options/GameSettingsModel.h"

#include <cstdlib>

#include "common/constants/Settings.h"
#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "settings/feedback/Email.h"
#include "settings/language/LanguageSettings.h"

namespace {
std::string Setting(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as unset, so the fallback is used for both.
    return value && *value ? value : fallback;
}
}  // namespace

std::string GameSettingsData::ToString() const {
    return Quorvane::Json::ToJson(*this).dump(4);
}

std::string GameSettingsModel::PRIVACY_POLICY_URL() {
    return Setting("VELMORA_PRIVACY_POLICY_URL", "https://www.quorvane.com/privacy-policy");
}
std::string GameSettingsModel::TERMS_AND_CONDITIONS() {
    return Setting("VELMORA_TERMS_URL", "https://www.quorvane.com/terms-and-conditions");
}

// The record is loaded through the parameter, which hides the member of the same name; the member
// reference is declared after data and is not bound yet at that point.
GameSettingsModel::GameSettingsModel(IPersistence& persistence)
    : data(persistence.LoadSettings<GameSettingsData>()), persistence(persistence) {
    language = std::make_unique<LanguageSettings>(data, persistence);
    languageToken = language->OnLanguageChange().Add([this] { languageChange.Invoke(); });
    Setup();
}

// The handler captures this and raises languageChange, which is destroyed before language because
// it is declared later, so it is removed first.
GameSettingsModel::~GameSettingsModel() {
    language->OnLanguageChange().Remove(languageToken);
}

std::string GameSettingsModel::ActiveLanguage() const {
    return language->ActiveLanguage();
}

void GameSettingsModel::Setup() {
    Engine::QualitySettings::SetSleepTimeout(Engine::QualitySettings::NeverSleep);
    ApplyFrameRate();
}

void GameSettingsModel::ApplyFrameRate() {
    // On gives a vsync count of 1 and a target of 120; off gives 0 and 30.
    Engine::QualitySettings::SetVSyncCount(data.isHighPerformanceActive ? 1 : 0);
    Engine::Application::SetTargetFrameRate(data.isHighPerformanceActive ? TARGET_FPS : LOW_PERFORMANCE_FPS);
}

void GameSettingsModel::Store() {
    persistence.UpdateSettings(data);
}

void GameSettingsModel::ToggleSound(bool active) {
    data.isSoundActive = active;
    Store();
    soundChange.Invoke(data.isSoundActive);
}
void GameSettingsModel::ToggleMusic(bool active) {
    data.isMusicActive = active;
    Store();
    musicChange.Invoke(data.isMusicActive);
}
void GameSettingsModel::ToggleNotification(bool active) {
    data.isNotificationActive = active;
    Store();
    notificationChange.Invoke(data.isNotificationActive);
}
void GameSettingsModel::ToggleHighPerformance(bool active) {
    data.isHighPerformanceActive = active;
    // Applied before the event, so listeners run with the new rate already requested.
    ApplyFrameRate();
    Store();
    highPerformanceChange.Invoke(data.isHighPerformanceActive);
}
void GameSettingsModel::TogglePlatformAutoLogin(bool active) {
    data.platformAutoLogin = active;
    Store();
    autoLoginChange.Invoke(data.platformAutoLogin);
}

void GameSettingsModel::ChangeLanguage(const std::string& lang) {
    (void)language->ChangeLanguage(lang);
}

std::string GameSettingsModel::FeedbackBody() const {
    // Calling an empty std::function throws, so without a source the id stays empty and the GameId
    // line is still written.
    std::string id = playerId ? playerId() : std::string();
    return "\n\nVersion: " + Engine::Application::version() +
           "\nDevice: " + Engine::Application::deviceModel() +
           "\nOS: " + Engine::Application::operatingSystem() + "\nLanguage: " + ActiveLanguage() +
           "\nGameId: " + id + "\n";
}

void GameSettingsModel::SendFeedback() {
    Engine::Application::OpenURL(
        Email::GetEmailString(Settings::SupportSettings::EMAIL(), "[Velmora] Feedback", FeedbackBody()));
}

void GameSettingsModel::ShowPrivacyPolicy() {
    Engine::Application::OpenURL(PRIVACY_POLICY_URL());
}
void GameSettingsModel::ShowTermsAndConditions() {
    Engine::Application::OpenURL(TERMS_AND_CONDITIONS());
}
