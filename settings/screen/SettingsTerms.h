/*
 * Holds the keys under which the settings texts are looked up; they are not the texts themselves,
 * so a key has to be translated before it is shown. Being inline constexpr, each constant is one
 * shared object however many sources include the header.
 */
#pragma once

/// The terms of the settings screen's labels and popups.
namespace SettingsTerms {
inline constexpr const char* TITLE = "Settings/title";
inline constexpr const char* MUSIC = "Settings/music";
inline constexpr const char* TOGGLE_ON = "Settings/toggle_on";
inline constexpr const char* TOGGLE_OFF = "Settings/toggle_off";
inline constexpr const char* SOUND = "Settings/sound";
inline constexpr const char* HIGH_PERFORMANCE = "Settings/high_performance";
inline constexpr const char* NOTIFICATIONS = "Settings/notifications";
inline constexpr const char* LANGUAGE = "Settings/language";
inline constexpr const char* AUTO_LOGIN = "Settings/auto_login";
inline constexpr const char* RATE_US = "Settings/rate_us";
inline constexpr const char* SEND_FEEDBACK = "Settings/send_feedback";
inline constexpr const char* PRIVACY_POLICY = "Settings/privacy_policy";
inline constexpr const char* TERMS = "Settings/terms_and_conditions";
inline constexpr const char* RESTORE_PURCHASES = "Settings/restore_purchases";
inline constexpr const char* DEBUGGER = "Settings/debugger";
inline constexpr const char* EXIT_STAGE = "Settings/exit_stage";
inline constexpr const char* EXIT_STAGE_TITLE = "Settings/exit_stage_title";
inline constexpr const char* EXIT_STAGE_BODY = "Settings/exit_stage_body";
inline constexpr const char* VERSION = "Settings/version";
inline constexpr const char* BUILD = "Settings/build";
// Same key as SettingsUIController::ACHIEVEMENTS_TERM, which the controller uses for the button,
// so a renamed key has to change in both places.
inline constexpr const char* ACHIEVEMENTS = "Generic/generic_achievements";
inline constexpr const char* LOADING = "Generic/generic_loading_game";
// PlatformLoginSettingsUI keeps its own copy of this key in GOOGLE_PLAY_GAMES_TERM; the two have
// to stay equal.
inline constexpr const char* GOOGLE_PLAY_GAMES = "Generic/generic_google_play_games";
inline constexpr const char* YES = "Generic/generic_yes";
inline constexpr const char* NO = "Generic/generic_no";
}  // namespace SettingsTerms
