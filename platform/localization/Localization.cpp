/*
 * Loads the term tables and font lists once at construction, picks the starting language from the
 * process environment and then answers lookups from memory. Language codes pass through Normalize
 * for comparison, and Resolve turns a requested code into the exact key of a table, which the
 * current language and the lookups rely on. Damaged content is logged and skipped, so loading goes
 * on with what is usable. LanguageOfLocale and DeviceLanguageFrom work on environment values alone
 * and need no tables.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"

namespace Platform {
namespace {

/// Lower case with "_" as "-", so "pt_BR", "PT-br" and "pt-BR" compare equal.
std::string Normalize(std::string_view code) {
    std::string result(code);
    for (char& c : result) {
        // The cast to unsigned char is needed because std::tower is undefined for negative values,
        // which bytes above 127 are where char is signed.
        c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

// Gives "pt" for "pt-br" and the whole code when it has no dash. The result is a view into the
// argument, so that string has to outlive it.
std::string_view BaseOf(std::string_view normalized) {
    return normalized.substr(0, normalized.find('-'));
}

// Keeps an unset variable (nothing) apart from one set to an empty text.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr)
        return std::nullopt;
    return std::string(value);
}

// Bad entries are dropped one by one and the rest kept in order; a value that is no list gives an
// empty result.
std::vector<std::string> ReadFontList(const nlohmann::json& json, const std::string& where) {
    std::vector<std::string> fonts;
    if (!json.is_array()) {
        Engine::Debug::LogWarning("Font fallbacks: " + where + " is not a list of font names");
        return fonts;
    }
    for (const auto& font : json) {
        if (font.is_string() && !font.get_ref<const std::string&>().empty())
            fonts.push_back(font.get<std::string>());
        else
            Engine::Debug::LogWarning("Font fallbacks: " + where + " holds an entry that is not a font name");
    }
    return fonts;
}

}  // namespace

Localization::Localization(EnvironmentReader environment) {
    if (!environment)
        environment = ProcessEnvironment;
    deviceLanguage = DeviceLanguageFrom(environment);
    LoadTables();
    LoadFontFallbacks();
    // The tables must be loaded before this, as Resolve searches them. On a device set to "fr"
    // with just "de" and "ja" tables, neither "fr" nor the default resolves and the first table is
    // used, while `deviceLanguage` stays "fr". The event is not raised for this first choice.
    if (auto device = Resolve(deviceLanguage))
        currentLanguage = *device;
    else if (auto fallback = Resolve(DefaultLanguage))
        currentLanguage = *fallback;
    else if (!tables.empty())
        currentLanguage = tables.begin()->first;
}

void Localization::LoadTables() {
    for (auto& [name, text] : Engine::Resources::LoadAllText(TablesFolder)) {
        const std::string where = std::string(TablesFolder) + "/" + name;
        // The last argument turns parse exceptions off; a syntax error comes back as a discarded
        // value, tested next.
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            // The game runs on without the language's texts (the terms show, or another language).
            Engine::Debug::LogWarning(
                "The localisation table " + where +
                " could not be read and is left out: it is not a JSON object of term texts");
            continue;
        }
        Table table;
        for (auto& [term, value] : json.items()) {
            if (!value.is_string()) {
                Engine::Debug::LogWarning("Localization table " + where + ": the text of \"" + term +
                                          "\" is not a string");
                continue;
            }
            // Empty texts are left out here, so GetTranslation finds no entry for them and needs
            // no check of its own.
            if (!value.get_ref<const std::string&>().empty())
                table.emplace(term, value.get<std::string>());
        }
        // The key keeps the table's own spelling. A table without a usable text is still added, so
        // its language counts as known although its terms have no translation.
        tables.emplace(name, std::move(table));
    }
}

void Localization::LoadFontFallbacks() {
    auto text = Engine::Resources::LoadText(FontFallbacksPath);
    // A missing list is accepted without a warning, and FontFallbacks then returns empty lists.
    if (!text)
        return;
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        // As a damaged table of texts: the game runs on without the list.
        Engine::Debug::LogWarning(std::string("The font fallbacks ") + FontFallbacksPath +
                                  " could not be read and are left out: it is not a JSON object");
        return;
    }
    // Read before "languages", so a damaged language section leaves the default order in use.
    if (auto it = json.find("default"); it != json.end())
        defaultFonts = ReadFontList(*it, "\"default\"");
    if (auto it = json.find("languages"); it != json.end()) {
        if (!it->is_object()) {
            Engine::Debug::LogWarning("Font fallbacks: \"languages\" is not an object of font lists");
            return;
        }
        for (auto& [language, fonts] : it->items())
            languageFonts[Normalize(language)] = ReadFontList(fonts, "\"languages\"." + language);
    }
}

// Returns the code as the table spells it, fit for `tables.find`. "de_AT" becomes "de-at" and
// finds "de-AT" if there is such a table, otherwise "de". The fallback goes from region to
// language and not back: "pt" does not find a lone "pt-BR" table.
std::optional<std::string> Localization::Resolve(std::string_view languageCode) const {
    const std::string normalized = Normalize(languageCode);
    if (normalized.empty())
        return std::nullopt;
    const std::string_view base = BaseOf(normalized);
    std::optional<std::string> baseMatch;
    for (const auto& [code, table] : tables) {
        const std::string candidate = Normalize(code);
        if (candidate == normalized)
            return code;
        // The search goes on after a base match, since an exact one may still follow and takes
        // precedence.
        if (candidate == base && !baseMatch)
            baseMatch = code;
    }
    return baseMatch;
}

std::optional<std::string> Localization::GetTranslation(const std::string& term,
                                                        const TranslationOptions& options) const {
    // The current language is already a table key or empty, so just the override needs resolving.
    // Of the options, this lookup uses the override language alone.
    std::optional<std::string> language = options.overrideLanguage.empty()
                                              ? std::optional<std::string>(currentLanguage)
                                              : Resolve(options.overrideLanguage);
    if (!language)
        return std::nullopt;
    auto table = tables.find(*language);
    if (table == tables.end())
        return std::nullopt;
    auto text = table->second.find(term);
    // There is no second try in the base language: a term absent from an existing "de-AT" table
    // gives nothing even if "de" has it.
    if (text == table->second.end())
        return std::nullopt;
    return text->second;
}

bool Localization::SetCurrentLanguage(const std::string& languageCode) {
    auto language = Resolve(languageCode);
    if (!language) {
        Engine::Debug::LogWarning("Localization: no texts for the language \"" + languageCode +
                                  "\"; keeping \"" + currentLanguage + "\"");
        return false;
    }
    // Compares resolved codes: asking for "de_AT" while "de" is shown, with no table for the
    // region, succeeds without raising the event.
    if (*language == currentLanguage)
        return true;
    // Set before the event is raised, so that handlers asking for translations get the new
    // language.
    currentLanguage = *language;
    onLocalize.Invoke();
    return true;
}

std::vector<std::string> Localization::KnownLanguages() const {
    std::vector<std::string> codes;
    codes.reserve(tables.size());
    for (const auto& [code, table] : tables)
        codes.push_back(code);
    return codes;
}

bool Localization::HasLanguage(const std::string& languageCode) const {
    return Resolve(languageCode).has_value();
}

// Needs no term table for the language; a code without fonts of its own simply gets the default
// order.
std::vector<std::string> Localization::FontFallbacks(const std::string& languageCode) const {
    const std::string normalized = Normalize(languageCode);
    auto own = languageFonts.find(normalized);
    // A regional list replaces the language's list rather than extending it, so "de" is consulted
    // only when "de-at" has no entry, not when its list is empty.
    if (own == languageFonts.end())
        own = languageFonts.find(std::string(BaseOf(normalized)));
    std::vector<std::string> order;
    if (own != languageFonts.end())
        order = own->second;
    for (const auto& font : defaultFonts) {
        // Skips fonts already placed: own fonts [B] with the default [A, B] give [B, A].
        if (std::find(order.begin(), order.end(), font) == order.end())
            order.push_back(font);
    }
    return order;
}

// Takes the part before the region, encoding or modifier, so "pt_BR.UTF-8" gives "pt". "C" is too
// short and "POSIX" too long, so neither names a language.
std::optional<std::string> Localization::LanguageOfLocale(std::string_view locale) {
    const auto end = locale.find_first_of("_-.@");
    const std::string language = Normalize(locale.substr(0, end));
    if (language.size() < 2 || language.size() > 3)
        return std::nullopt;
    for (char c : language) {
        if (c < 'a' || c > 'z')
            return std::nullopt;
    }
    return language;
}

// The first non-empty variable of the three gives the locale. The "LANGUAGE" list is tried ahead
// of it, unless that locale is the plain "C" or "POSIX" one, and the default language is the last
// resort.
std::string Localization::DeviceLanguageFrom(const EnvironmentReader& environment) {
    std::optional<std::string> locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(name);
        if (locale && !locale->empty())
            break;
        // Forgets a variable that is set but empty, so it does not count as a locale after the
        // loop.
        locale.reset();
    }
    const bool plainLocale = locale && (*locale == "C" || *locale == "POSIX" || locale->starts_with("C.") ||
                                        locale->starts_with("POSIX."));
    if (auto list = environment("LANGUAGE"); list && !plainLocale) {
        std::string_view rest = *list;
        // Entries are tried from left to right and unusable ones passed over: ":fr:en" has an
        // empty first entry and gives "fr". `rest` is a view into `list`, which lives until the
        // end of this block.
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            if (auto language = LanguageOfLocale(rest.substr(0, colon)))
                return *language;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    if (locale) {
        if (auto language = LanguageOfLocale(*locale))
            return *language;
    }
    return DefaultLanguage;
}

}  // namespace Platform
