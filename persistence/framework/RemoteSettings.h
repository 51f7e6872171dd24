#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace Quorvane::Framework {

/// The framework's loader of encrypted settings texts, configured by QuorvaneFrameworkSettings. Nothing in
/// the game reads its settings this way: the remote settings registry reads its defaults as plain JSON.
class RemoteSettings {
public:
    /// Every text of the settings folder by name, decrypted unless running in the editor or the framework
    /// settings turn encryption off; nothing (and an error logged) without framework settings. Runs on the
    /// main thread. Two texts of one name, or a cipher type the factory cannot make, fail the task.
    static Engine::Task<std::optional<std::map<std::string, std::string>>> LoadAllRemoteSettings();
    /// The decrypted text `name` of the settings folder (decrypted in the editor too); nothing (and an
    /// error logged) without framework settings. A missing text or an unknown cipher type throws.
    static std::optional<std::string> LoadRemoteSettings(const std::string& name);

private:
    static std::optional<std::map<std::string, std::string>> LoadAll();
};

}  // namespace Quorvane::Framework
