#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/localization/ILocalization.h"

namespace Platform {

/// The local localisation package: term tables and font fallbacks read from the resource folder's
/// "Localization" folder (layout in ILocalization.h), the device language from the locale variables.
class Localization : public ILocalization {
public:
    /// Reads an environment variable; nothing when it is unset.
    using EnvironmentReader = std::function<std::optional<std::string>(const std::string& name)>;

    /// The folder of the term tables, inside the resource folder.
    static constexpr const char* TablesFolder = "Localization";
    /// The font fallback list, inside the resource folder.
    static constexpr const char* FontFallbacksPath = "Localization/Fonts/FontFallbacks";
    /// The language used when the device names none, and the first choice when the device's
    /// language has no table.
    static constexpr const char* DefaultLanguage = "en";

    /// Loads the tables and fonts now. The current language starts as the device's language when it
    /// is known, else "en" when known, else the first known language. A malformed table is logged and
    /// left out; two tables of one name (en.json, en.txt) are an InvalidOperationException. The
    /// environment defaults to the process's.
    explicit Localization(EnvironmentReader environment = nullptr);

    std::optional<std::string> GetTranslation(const std::string& term,
                                              const TranslationOptions& options = {}) const override;
    const std::string& CurrentLanguage() const override { return currentLanguage; }
    bool SetCurrentLanguage(const std::string& languageCode) override;
    const std::string& DeviceLanguage() const override { return deviceLanguage; }
    std::vector<std::string> KnownLanguages() const override;
    bool HasLanguage(const std::string& languageCode) const override;
    std::vector<std::string> FontFallbacks(const std::string& languageCode) const override;
    Engine::Event<>& OnLocalize() override { return onLocalize; }

    /// The language of a locale value ("de_DE.UTF-8" → "de", "pt-BR" → "pt"); nothing for "C",
    /// "POSIX", an empty value or one that does not start with a language code.
    static std::optional<std::string> LanguageOfLocale(std::string_view locale);
    /// The device language the variables give: the first entry of LANGUAGE (a colon-separated list)
    /// that names a language, else the language of the locale (the first set of LC_ALL, LC_MESSAGES,
    /// LANG); "en" when none names one. As with gettext, a "C" or "POSIX" locale ignores LANGUAGE.
    static std::string DeviceLanguageFrom(const EnvironmentReader& environment);

private:
    using Table = std::map<std::string, std::string>;

    void LoadTables();
    void LoadFontFallbacks();
    /// The code of the known table the code names, or nothing.
    std::optional<std::string> Resolve(std::string_view languageCode) const;

    std::map<std::string, Table> tables;
    std::vector<std::string> defaultFonts;
    std::map<std::string, std::vector<std::string>> languageFonts;
    std::string currentLanguage;
    std::string deviceLanguage;
    Engine::Event<> onLocalize;
};

}  // namespace Platform
