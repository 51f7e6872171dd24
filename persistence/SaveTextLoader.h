#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/crypto/IStringCryptographer.h"

namespace Quorvane::Persistence {

/// Where the JSON text of a load came from.
enum class SaveTextSource {
    /// Nothing usable was found: the game starts from a new save.
    NewSave,
    /// The save file itself.
    MainFile,
    /// The companion of an interrupted write, which has become the save file.
    Companion,
};

/// What loading the save's text found.
struct SaveTextLoadResult {
    /// The decoded JSON text to read the save from; none for a new save.
    std::optional<std::string> Json;
    SaveTextSource Source = SaveTextSource::NewSave;
    /// Names, in the save folder, under which broken saves were kept (oldest attempt first).
    std::vector<std::string> KeptAside;
};

/// Finds the save's JSON text in the save folder (PersistenceFileManager).
///
/// The file is read first; a text that begins with "{" or "[" is plain JSON, any other is decrypted. When
/// the file holds no save (missing, empty, or a JSON text the caller finds empty) the companion of an
/// interrupted write is taken over and decoded the same way. A file that exists but cannot be read,
/// decrypted or accepted does not stop the launch: it is kept aside under a new name beside it (never
/// deleted), an error naming it is logged, and the search goes on; when nothing is left the result is a
/// new save.
class SaveTextLoader {
public:
    /// Judges a decoded JSON text: true when it holds a save, false when it holds none (such as "null");
    /// throws when it does not fit the save's records.
    using Accept = std::function<bool(const std::string& json)>;

    /// The cryptographer must outlive the loader.
    explicit SaveTextLoader(IStringCryptographer& cryptographer);

    /// Loads the text of the save named file (a name inside the save folder).
    SaveTextLoadResult Load(const std::string& file, const Accept& accept) const;

    /// The JSON text of a stored text, surrounding whitespace left out: the text itself when it is plain
    /// JSON, else its decryption (which throws for a text that is neither).
    std::string Decode(const std::string& text) const;
    /// Whether the text is plain JSON: its first character is "{" or "[".
    static bool IsValidJson(std::string_view text);

private:
    /// Decodes and judges one stored text; none when it holds no save. Throws when it is broken.
    std::optional<std::string> Accepted(const std::string& text, const Accept& accept) const;
    /// Moves a broken file aside and logs what was kept; a failure to move it is logged too.
    static void KeepAside(const std::string& file, const std::string& reason, SaveTextLoadResult& result);

    IStringCryptographer& cryptographer;
};

}  // namespace Quorvane::Persistence
