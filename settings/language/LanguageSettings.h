#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "persistence/IPersistence.h"

struct GameSettingsData;

/// The player's language: chosen once at start (the stored choice, else the device's language) and
/// changed from the language popup; applied to the localisation package.
class LanguageSettings {
public:
    static constexpr const char* JAPANESE_CODE = "ja";
    static constexpr const char* JAPANESE_FONT = "JP-MPLUS1p-Bold SDF";

    /// Chooses and applies the start-up language; the record changes in memory only.
    LanguageSettings(GameSettingsData& data, IPersistence& persistence);

    /// The stored code; when empty, the package's current code is stored and returned.
    const std::string& ActiveLanguage();
    /// Applies, stores and flushes the language, then raises OnLanguageChange on the main thread.
    /// Nobody waits for it; a failed flush ends it without the event.
    Engine::Task<> ChangeLanguage(std::string languageCode);
    /// Moves the Japanese font to the front of the fallbacks for "ja", to the end otherwise.
    static void ReorderFontFallbacks(const std::string& activeLanguageCode);

    Engine::Event<>& OnLanguageChange() { return languageChange; }

private:
    GameSettingsData& data;
    IPersistence& persistence;
    Engine::Event<> languageChange;
};
