/*
 * Picks the support address, treating an empty environment variable like an unset one.
 */
#include "common/constants/Settings.h"

#include <cstdlib>

std::string Settings::SupportSettings::EMAIL() {
    const char* overridden = std::getenv("VELMORA_SUPPORT_EMAIL");
    return overridden && *overridden ? overridden : "support@quorvane.com";
}
