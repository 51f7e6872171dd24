/*
 * Loads settings texts from the resource folder named by the framework settings and decrypts them
 * with the cipher configured there. Both ways of loading use the same two helpers: one fetches the
 * framework settings, the other builds the cryptographer. Missing framework settings end in an
 * empty result, whereas a cipher that cannot be built ends in an exception.
 */
#include "persistence/framework/RemoteSettings.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "foundation/threading/MainThread.h"
#include "persistence/cryptography/CryptographerFactory.h"
#include "persistence/framework/QuorvaneFrameworkSettings.h"

namespace Quorvane::Framework {
namespace {

constexpr const char* MissingSettings =
    "Cannot load encrypted Remote Settings without QuorvaneFrameworkSettings.";

// Turns the out parameter of TryLoad into an optional, so callers need only test for nullopt. An
// asset that exists but cannot be read throws past this helper.
std::optional<QuorvaneFrameworkSettings> LoadFrameworkSettings() {
    QuorvaneFrameworkSettings settings;
    if (!QuorvaneFrameworkSettings::TryLoad(settings)) {
        Engine::Debug::LogError(MissingSettings);
        return std::nullopt;
    }
    return settings;
}

std::unique_ptr<Cryptography::ICryptographer> MakeCryptographer(const QuorvaneFrameworkSettings& settings) {
    auto cryptographer = Cryptography::CryptographerFactory::Create(settings.CryptographerSettings());
    if (!cryptographer) {
        throw Engine::InvalidOperationException(
            "The framework settings name no cryptographer the factory can make.");
    }
    return cryptographer;
}

}  // namespace

Engine::Task<std::optional<std::map<std::string, std::string>>> RemoteSettings::LoadAllRemoteSettings() {
    // Resources are only read on the main thread.
    return Quorvane::Threading::MainThread::ScheduleTask<std::optional<std::map<std::string, std::string>>>(
        &RemoteSettings::LoadAll);
}

std::optional<std::map<std::string, std::string>> RemoteSettings::LoadAll() {
    std::optional<QuorvaneFrameworkSettings> settings = LoadFrameworkSettings();
    if (!settings)
        return std::nullopt;
    const bool decrypt = !Engine::Application::isEditor() && settings->EncryptSettings();
    // Built even when decrypt is false, so an unusable cipher setting fails the load in the editor
    // as well.
    auto cryptographer = MakeCryptographer(*settings);
    std::map<std::string, std::string> texts = Engine::Resources::LoadAllText(settings->RemoteSettingsPath());
    if (decrypt) {
        for (auto& [name, text] : texts)
            text = cryptographer->Decrypt(text);
    }
    return texts;
}

std::optional<std::string> RemoteSettings::LoadRemoteSettings(const std::string& name) {
    std::optional<QuorvaneFrameworkSettings> settings = LoadFrameworkSettings();
    if (!settings)
        return std::nullopt;
    auto cryptographer = MakeCryptographer(*settings);
    // Folder and name are joined without a separator, so the folder must end in a slash:
    // "Settings/Remote/" and "shop" give "Settings/Remote/shop".
    return cryptographer->Decrypt(Engine::Resources::RequireText(settings->RemoteSettingsPath() + name));
}

}  // namespace Quorvane::Framework
