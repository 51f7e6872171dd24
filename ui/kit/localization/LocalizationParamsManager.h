#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

/// The named parameters of a localized label. A term's text names a parameter as "{[name]}"; the
/// TextLocalizer on the same object writes the translation with every parameter that has a value put
/// in its place (a parameter without a value stays as written), and writes it again when a value
/// changes or the language does.
class LocalizationParamsManager final : public Engine::Behaviour {
public:
    /// Sets the parameter's value; with `localize`, the label is written again at once.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    /// The parameter's value, or nothing while it has none.
    std::optional<std::string> GetParameterValue(const std::string& name) const;
    /// `text` with each "{[name]}" of a parameter that has a value replaced by the value.
    std::string ApplyParameters(const std::string& text) const;

private:
    std::map<std::string, std::string> parameters;
};
