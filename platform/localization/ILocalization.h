#pragma once

// The localisation package: translations of terms in the known languages, the current language, the
// device's language, the localize event and the font fallback order.
//
// Content lives in the resource folder:
//
//   Localization/<code>.json      one term table per language, named by its language code ("en", "de",
//                                 "pt-BR"); a flat object of term → text. A term is a category, a slash
//                                 and a name; texts may carry "{0}", "{1}" … placeholders:
//                                     {"Main/game_name": "Velmora", "Generic/time_format_day": "d"}
//                                 An empty text counts as no translation.
//   Localization/Fonts/FontFallbacks.json
//                                 the fallback fonts, in their default order, and per language the fonts
//                                 that go first for it:
//                                     {"default": ["DejaVuSans", "DejaVuSerif"],
//                                      "languages": {"ja": ["NotoSansCJK"]}}
//
// Language codes match case-insensitively, with "-" and "_" alike; a regional code without its own
// table ("de-AT", "de_DE") falls back to the table of its language ("de").

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {
class GameObject;
}

namespace Platform {

/// How a term is translated. The local package has no right-to-left languages and no parameter
/// sources, so shaping and parameters leave its texts unchanged.
struct TranslationOptions {
    /// Shape right-to-left text for display.
    bool fixForRtl = true;
    /// Line length for breaking right-to-left text; 0 does not break.
    int maxLineLengthForRtl = 0;
    /// Keep digits out of the right-to-left reversal.
    bool ignoreRtlNumbers = true;
    /// Substitute the term's parameters.
    bool applyParameters = false;
    /// The scene object whose local parameters apply; none for global parameters only.
    const Engine::GameObject* localParametersRoot = nullptr;
    /// A language to translate into instead of the current one; empty for the current language.
    std::string overrideLanguage;
    /// Allow parameter values that are themselves terms to be translated.
    bool allowLocalizedParameters = true;
};

/// Translations of terms and the language they are shown in. Main thread only.
class ILocalization {
public:
    virtual ~ILocalization() = default;

    /// The text of the term in the current (or override) language; nothing when that language has
    /// no text for it or the override language is unknown.
    virtual std::optional<std::string> GetTranslation(const std::string& term,
                                                      const TranslationOptions& options = {}) const = 0;

    /// The code of the language texts are shown in; empty only when no language is known.
    virtual const std::string& CurrentLanguage() const = 0;
    /// Switches to the known language the code names and raises OnLocalize when it changed; false,
    /// with the current language kept, for a code with no table.
    virtual bool SetCurrentLanguage(const std::string& languageCode) = 0;

    /// The language the device is set to (from its locale); "en" when the locale names none.
    virtual const std::string& DeviceLanguage() const = 0;
    /// The codes of the languages that have a term table, sorted.
    virtual std::vector<std::string> KnownLanguages() const = 0;
    /// Whether the code names a known language (directly or through its base language).
    virtual bool HasLanguage(const std::string& languageCode) const = 0;

    /// The fallback fonts in the order to use for the language: its own fonts first, then the
    /// default order.
    virtual std::vector<std::string> FontFallbacks(const std::string& languageCode) const = 0;

    /// Raised after the current language has changed.
    virtual Engine::Event<>& OnLocalize() = 0;
};

}  // namespace Platform
