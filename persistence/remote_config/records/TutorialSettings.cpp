#include "persistence/remote_config/records/TutorialSettings.h"

#include "foundation/json/Json.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

TutorialStepId TutorialStepSettings::ParseStepId(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TutorialStepId>, 8> names{{
        {"Invalid", TutorialStepId::Invalid},
        {"BasicStage", TutorialStepId::BasicStage},
        {"ColorMatch", TutorialStepId::ColorMatch},
        {"ServeReady", TutorialStepId::ServeReady},
        {"TableSize", TutorialStepId::TableSize},
        {"SelectStage", TutorialStepId::SelectStage},
        {"RestaurantLevel", TutorialStepId::RestaurantLevel},
        {"Upgrades", TutorialStepId::Upgrades},
    }};
    for (const auto& [text, id] : names) {
        if (EqualsIgnoringCase(text, name))
            return id;
    }
    return TutorialStepId::Invalid;
}

// The JSON readers and writers of the record, generated once here for every unit that names it.
VELMORA_JSON_INSTANTIATE(TutorialSettings);
VELMORA_JSON_INSTANTIATE(std::optional<TutorialSettings>);
