#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/data/CompositeFormatter.h"

namespace Quorvane {

namespace LocalizedTextDetail {
/// The current-language text of the term for display, or nothing when it has none.
std::optional<std::string> TranslateForDisplay(const std::string& term);
}  // namespace LocalizedTextDetail

/// The Format operations of a localized text: its Value used as a format text. "{0}", "{1}" … take the
/// arguments in order; extra arguments are ignored, a placeholder beyond them is a FormatException.
template <class Derived>
class FormattableText {
public:
    template <class... Args>
    requires(sizeof...(Args) > 0) std::string Format(const Args&... args)
    const { return CompositeFormatter::Format(Text(), args...); }
    /// As Format, with `provider` as the culture of the arguments.
    template <class... Args>
    std::string Format(const CultureInfo& provider, const Args&... args) const {
        return CompositeFormatter::Format(provider, Text(), args...);
    }
    std::string Format(const std::vector<std::string>& args) const {
        return CompositeFormatter::Format(Text(), args);
    }
    std::string Format(const CultureInfo& provider, const std::vector<std::string>& args) const {
        return CompositeFormatter::Format(provider, Text(), args);
    }

private:
    const std::string& Text() const { return static_cast<const Derived&>(*this).Value(); }
};

/// A localisation term that is translated on first read and keeps that text, even across language
/// changes. For texts that objects build when they are made or shown.
class LocalizedText : public FormattableText<LocalizedText> {
public:
    /// `term` is a category, a slash and a name ("Main/feedback_hands_full").
    explicit LocalizedText(std::string term) : term(std::move(term)) {}

    /// The translation in the language current at the first read, or the term itself when it has
    /// none.
    const std::string& Value() const;
    std::string ToString() const { return Value(); }
    operator std::string() const { return Value(); }  // NOLINT(google-explicit-constructor)

private:
    std::string term;
    mutable std::optional<std::string> value;
};

}  // namespace Quorvane
