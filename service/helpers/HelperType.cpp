/*
 * Turns a hint type into text for log lines.
 */
#include "service/helpers/HelperType.h"

std::string ToString(HelperType type) {
    switch (type) {
        case HelperType::Line:
            return "Line";
        case HelperType::FoodSelect:
            return "FoodSelect";
        case HelperType::Serve:
            return "Serve";
        case HelperType::Trash:
            return "Trash";
        case HelperType::Inactive:
            return "Inactive";
    }
    // Reached only by a value that matches no enumerator: a cast 7 prints as "7".
    return std::to_string(static_cast<int>(type));
}
