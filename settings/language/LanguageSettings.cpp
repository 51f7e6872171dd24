/*
 * Keeps the player's language in step across the settings record, the localisation package and the
 * font fallback order. The constructor settles the start-up language without saving;
 * ChangeLanguage applies a new one, saves it and then tells listeners. Both hold references to the
 * record and the persistence, which must outlive this object.
 */
#include "settings/language/LanguageSettings.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/resources/FontFallbacks.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/records/GameSettingsData.h"
#include "platform/localization/LocalizationPackage.h"

namespace {
Platform::ILocalization* Package() {
    return Platform::LocalizationPackage::Current();
}

// Not a coroutine: the flush is started from a plain function (GCC 12 and lambdas in co_await).
Engine::Task<> FlushOnWorker(IPersistence& persistence) {
    // The worker uses the persistence by reference, so it must stay alive until the flush ends.
    return Quorvane::Threading::TaskRunner::Instance().Run(
        [&persistence] { return persistence.Flush(false); });
}
}  // namespace

LanguageSettings::LanguageSettings(GameSettingsData& data, IPersistence& persistence)
    : data(data), persistence(persistence) {
    auto* package = Package();
    if (package == nullptr)
        return;
    const auto known = package->KnownLanguages();
    // A stored code the package does not know, such as an empty one on first start, gives way to
    // the device's language.
    if (std::find(known.begin(), known.end(), data.activeLanguage) == known.end()) {
        data.activeLanguage = package->DeviceLanguage();
    }
    package->SetCurrentLanguage(data.activeLanguage);
    // Read back so that the record holds the code the package actually uses.
    data.activeLanguage = package->CurrentLanguage();
    // The renderer's list starts as the package's default order, in which the Japanese font is placed.
    if (Engine::FontFallbacks::Default().empty())
        Engine::FontFallbacks::Default() = package->FontFallbacks(std::string());
    ReorderFontFallbacks(data.activeLanguage);
    Platform::LocalizationPackage::OnLocalize().Invoke();
}

const std::string& LanguageSettings::ActiveLanguage() {
    if (data.activeLanguage.empty() && Package() != nullptr)
        data.activeLanguage = Package()->CurrentLanguage();
    return data.activeLanguage;
}

Engine::Task<> LanguageSettings::ChangeLanguage(std::string languageCode) {
    data.activeLanguage = languageCode;
    ReorderFontFallbacks(languageCode);
    if (auto* package = Package())
        package->SetCurrentLanguage(languageCode);
    // The record must be handed over before the flush, which writes what the persistence holds.
    persistence.UpdateSettings(data);
    try {
        co_await FlushOnWorker(persistence);
    } catch (const std::exception& e) {
        // The new language stays applied in memory; only the event is skipped.
        Engine::Debug::LogException(e);
        co_return;
    }
    languageChange.Invoke();
}

void LanguageSettings::ReorderFontFallbacks(const std::string& activeLanguageCode) {
    auto& fonts = Engine::FontFallbacks::Default();
    auto it = std::find(fonts.begin(), fonts.end(), JAPANESE_FONT);
    if (it == fonts.end())
        return;
    // Only the exact code counts, so "ja-JP" takes the other branch. From A, JP, B the order
    // becomes JP, A, B for "ja" and A, B, JP otherwise; a font already last is left alone.
    if (activeLanguageCode == JAPANESE_CODE) {
        fonts.erase(it);
        fonts.insert(fonts.begin(), JAPANESE_FONT);
    } else if (it + 1 != fonts.end()) {
        fonts.erase(it);
        fonts.push_back(JAPANESE_FONT);
    }
}
