/*
 * Finds a usable save by trying the main file and then the companion. Load passes each non-empty
 * text through Accepted, which decodes it and asks the caller's Accept. An answer of false leaves
 * the file in place and moves on, while an exception has the file renamed aside. The order
 * matters: reading the companion can rename it over the main name, so a broken main file has to be
 * moved away first or it would be overwritten.
 */
#include "persistence/SaveTextLoader.h"

#include <exception>

#include "engine/core/Debug.h"
#include "persistence/PersistenceFileManager.h"

namespace Quorvane::Persistence {
namespace {

// An exception_ptr cannot be inspected directly, so it is rethrown here to reach the message. This
// lets the catch-all handlers in Load report exceptions of other types too.
std::string Reason(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

SaveTextLoader::SaveTextLoader(IStringCryptographer& cryptographer) : cryptographer(cryptographer) {}

bool SaveTextLoader::IsValidJson(std::string_view text) {
    return !text.empty() && (text.front() == '{' || text.front() == '[');
}

std::string SaveTextLoader::Decode(const std::string& text) const {
    // An editor or a copy through the clipboard adds a line break; it is no part of the save.
    constexpr std::string_view whitespace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(whitespace);
    // For a blank text first is npos, and substr would throw out_of_range; the text goes to the
    // cryptographer unchanged instead.
    if (first == std::string::npos)
        return cryptographer.Decrypt(text);
    // The length runs from the first to the last character kept. For a line break, "{}" and a line
    // break, first is 1 and the last is 2, so 2 - 1 + 1 = 2 characters remain.
    const std::string trimmed = text.substr(first, text.find_last_not_of(whitespace) - first + 1);
    return IsValidJson(trimmed) ? trimmed : cryptographer.Decrypt(trimmed);
}

std::optional<std::string> SaveTextLoader::Accepted(const std::string& text, const Accept& accept) const {
    std::string json = Decode(text);
    if (!accept(json))
        return std::nullopt;
    return json;
}

void SaveTextLoader::KeepAside(const std::string& file, const std::string& reason,
                               SaveTextLoadResult& result) {
    // An exception let out here would leave Load before the companion is tried, or lose its
    // result.
    try {
        const std::string kept = PersistenceFileManager::KeepAside(file);
        result.KeptAside.push_back(kept);
        Engine::Debug::LogError("The save file '" + file + "' could not be loaded (" + reason +
                                "); it was kept as '" + kept + "' beside it.");
    } catch (const std::exception& e) {
        Engine::Debug::LogError("The save file '" + file + "' could not be loaded (" + reason +
                                ") and could not be kept aside: " + e.what());
    }
}

SaveTextLoadResult SaveTextLoader::Load(const std::string& file, const Accept& accept) const {
    SaveTextLoadResult result;

    const std::optional<std::string> text = PersistenceFileManager::Read(file);
    if (text && !text->empty()) {
        try {
            if (auto json = Accepted(*text, accept)) {
                result.Json = std::move(json);
                result.Source = SaveTextSource::MainFile;
                return result;
            }
        } catch (...) {
            KeepAside(file, Reason(std::current_exception()), result);
        }
    } else if (!text && PersistenceFileManager::Exists(file)) {
        // Read has logged why; a save that cannot be read now is still the player's save.
        KeepAside(file, "it could not be read", result);
    }

    // Also reached when the main file was missing, empty or refused by accept.
    const std::optional<std::string> companion = PersistenceFileManager::ReadFromTempFile(file);
    if (companion && !companion->empty()) {
        try {
            if (auto json = Accepted(*companion, accept)) {
                result.Json = std::move(json);
                result.Source = SaveTextSource::Companion;
                return result;
            }
        } catch (...) {
            // The companion has normally become the save file by now; if taking it over failed it is
            // still under its own name.
            const std::string companionName = file + PersistenceFileManager::TempSuffix;
            KeepAside(PersistenceFileManager::Exists(companionName) ? companionName : file,
                      Reason(std::current_exception()), result);
        }
    }
    // Json is still none and Source still NewSave here, but KeptAside may name up to two files.
    return result;
}

}  // namespace Quorvane::Persistence
