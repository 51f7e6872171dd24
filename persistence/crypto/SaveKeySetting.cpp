/*
 * Picks the save key: the environment variable first, then the key configured in the build, then
 * the standard one. The environment is read anew on each call of Resolve.
 */
#include "persistence/crypto/SaveKeySetting.h"

#include <cstdlib>

#include "engine/core/Exceptions.h"

#ifndef VELMORA_SAVE_KEY_DEFAULT
// Applies only when the build has not defined the macro itself.
#define VELMORA_SAVE_KEY_DEFAULT ""
#endif

namespace Quorvane::Persistence {
namespace {

constexpr std::string_view configuredKey = VELMORA_SAVE_KEY_DEFAULT;
constexpr std::string_view standardKey = "Tq7mWb4LcR2nVy9KpD5sJf3HvZ6gNa1E";

// A build key of the wrong length stops compilation, so Resolve has to check only the
// environment's text.
static_assert(configuredKey.empty() || configuredKey.size() == SaveKeySetting::KeyLength,
              "VELMORA_SAVE_KEY_DEFAULT must be empty or exactly 32 characters long");
static_assert(standardKey.size() == SaveKeySetting::KeyLength);

}  // namespace

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view SaveKeySetting::BuildDefault() {
    return configuredKey.empty() ? standardKey : configuredKey;
}

std::string SaveKeySetting::Resolve() {
    const char* fromEnvironment = std::getenv(EnvironmentVariable);
    if (fromEnvironment == nullptr || *fromEnvironment == '\0')
        return std::string(BuildDefault());
    std::string key(fromEnvironment);
    if (key.size() != KeyLength) {
        throw Engine::InvalidOperationException(std::string("The save key in ") + EnvironmentVariable +
                                                " must be " + std::to_string(KeyLength) +
                                                " bytes long, but it is " + std::to_string(key.size()) + ".");
    }
    return key;
}

}  // namespace Quorvane::Persistence
