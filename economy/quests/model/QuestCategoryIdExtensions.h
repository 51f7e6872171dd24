#pragma once

#include <optional>
#include <string>

#include "persistence/remote_config/records/QuestManagerSettings.h"

/// The plain description format of a category ("{0}" the goal; dish quests "{0}" the dish, "{1}" the
/// goal); none for an unknown category.
std::optional<std::string> ToDescriptionString(QuestCategoryId category);
