#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/LocalizedText.h"

namespace Quorvane {

/// A localisation term whose text follows language changes: the cache is refreshed on every localize
/// event of the localisation package until Dispose. For texts held for the life of the process
/// (currency, map and item names). Neither copyable nor movable, since the package holds on to it.
class StaticLocalizedText : public FormattableText<StaticLocalizedText> {
public:
    /// Keeps the term and starts following language changes.
    explicit StaticLocalizedText(std::string term);
    ~StaticLocalizedText();
    StaticLocalizedText(const StaticLocalizedText&) = delete;
    StaticLocalizedText& operator=(const StaticLocalizedText&) = delete;

    /// The translation in the current language, or the term itself when it has none.
    const std::string& Value() const;
    std::string ToString() const { return Value(); }
    operator std::string() const { return Value(); }  // NOLINT(google-explicit-constructor)

    /// Takes the term's translation in the new language; without one, the next read shows the term.
    void HandleLocalizationUpdate();

    /// Stops following language changes; the text keeps its last value.
    void Dispose();

private:
    std::string term;
    mutable std::optional<std::string> value;
    bool disposed = false;
};

}  // namespace Quorvane
