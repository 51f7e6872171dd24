/*
 * Turns old numeric tutorial step ids into the names that Version_0_20_0 stores in the new step
 * list.
 */
#include "persistence/migrations/MigrationTutorialData.h"

namespace Migration {

std::string ToString(MigrationTutorialStepId id) {
    switch (id) {
        case MigrationTutorialStepId::Invalid:
            return "Invalid";
        case MigrationTutorialStepId::BasicStage:
            return "BasicStage";
        case MigrationTutorialStepId::OrderInteraction:
            return "OrderInteraction";
        case MigrationTutorialStepId::DishInteraction:
            return "DishInteraction";
        // The lower-case i matches the enumerator; the text goes into saves, so another spelling
        // would change the stored step id.
        case MigrationTutorialStepId::Rewardinteraction:
            return "Rewardinteraction";
        case MigrationTutorialStepId::Upgrading:
            return "Upgrading";
        case MigrationTutorialStepId::RestaurantObjective:
            return "RestaurantObjective";
        case MigrationTutorialStepId::TableSize:
            return "TableSize";
        case MigrationTutorialStepId::ServeReady:
            return "ServeReady";
        case MigrationTutorialStepId::ColorMatch:
            return "ColorMatch";
    }
    // Reached by numbers with no enumerator, which the fixed 32-bit underlying type allows: 12
    // gives "12", while -1 gives "Invalid" above.
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace Migration
