#include "engine/resources/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/JsonDepthLimit.h"
#include "engine/core/StoredFileLimit.h"

namespace Engine {
namespace {
struct PrefsState {
    std::mutex mutex;
    std::filesystem::path path;
    bool loaded = false;
    bool changed = false;  // since the file was read or last written
    /// Cleared when the file exists but cannot be read: it is never written over in that run.
    bool writable = true;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    /// The bytes of each member's value as the file held them, while the member is not set again.
    std::map<std::string, std::string> readTexts;
};
PrefsState& Prefs() {
    static PrefsState state;
    return state;
}

std::filesystem::path DefaultPath() {
    return Application::persistentDataPath() / "prefs.json";
}

/// The file's bytes; none when it does not exist. Throws IOException when it exists but cannot be read.
std::optional<std::string> ReadPrefsFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        throw IOException("Can't open '" + path.string() + "': " + std::strerror(errno));
    }
    struct stat status {};
    if (::fstat(fd, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > MaxStoredFileBytes) {
        ::close(fd);
        throw IOException(StoredFileTooLarge(path.string(), static_cast<std::uintmax_t>(status.st_size)));
    }
    std::string bytes;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw IOException("Can't read '" + path.string() + "': " + std::strerror(error));
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        if (bytes.size() > MaxStoredFileBytes) {
            ::close(fd);
            throw IOException(StoredFileTooLarge(path.string(), bytes.size()));
        }
    }
    ::close(fd);
    return bytes;
}

// The text of each member's value in a text that parsed as a JSON object, byte for byte; empty for a text
// it cannot walk (the values' compact JSON stands in then).
std::map<std::string, std::string> MemberTexts(const std::string& text) {
    std::map<std::string, std::string> members;
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const auto space = [&] {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r'))
            ++at;
    };
    const auto string = [&] {
        for (++at; at < text.size() && text[at] != '"'; ++at)
            if (text[at] == '\\')
                ++at;
        ++at;
    };
    const auto value = [&] {
        int depth = 0;
        do {
            if (at >= text.size())
                return;
            const char c = text[at];
            if (c == '"') {
                string();
            } else if (c == '{' || c == '[') {
                ++depth;
                ++at;
            } else if (c == '}' || c == ']') {
                --depth;
                ++at;
            } else if (depth == 0) {
                while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ' ' &&
                       text[at] != '\t' && text[at] != '\n' && text[at] != '\r')
                    ++at;
            } else {
                ++at;
            }
        } while (depth > 0);
    };
    try {
        space();
        if (at >= text.size() || text[at] != '{')
            return {};
        ++at;
        for (;;) {
            space();
            if (at >= text.size() || text[at] != '"')
                return members;
            const std::size_t keyStart = at;
            string();
            if (at > text.size())
                return {};
            auto key = nlohmann::json::parse(text.substr(keyStart, at - keyStart)).get<std::string>();
            space();
            if (at >= text.size() || text[at] != ':')
                return {};
            ++at;
            space();
            const std::size_t valueStart = at;
            value();
            if (at > text.size())
                return {};
            members[std::move(key)] = text.substr(valueStart, at - valueStart);
            space();
            if (at < text.size() && text[at] == ',')
                ++at;
        }
    } catch (const std::exception&) {
        return {};
    }
}

// Reads the file once. A file that cannot be read stays as it is and is not written over in this run; a
// damaged file is kept aside under a name of its own, so nothing is lost, and the store starts empty.
nlohmann::ordered_json& Values(PrefsState& s) {
    if (s.loaded)
        return s.values;
    s.loaded = true;
    if (s.path.empty())
        s.path = DefaultPath();
    RemoveStaleTemporaryFiles(s.path);
    std::optional<std::string> text;
    try {
        text = ReadPrefsFile(s.path);
    } catch (const std::exception& e) {
        s.writable = false;
        Debug::LogError(std::string("Preferences could not be read (") + e.what() +
                        "); they are left as they are and not saved in this run.");
        return s.values;
    }
    if (!text)
        return s.values;
    try {
        JsonDepthLimit::Check(*text, s.path.filename().string());
        auto parsed = nlohmann::ordered_json::parse(*text);
        if (parsed.is_object()) {
            s.values = std::move(parsed);
            s.readTexts = MemberTexts(*text);
        } else
            throw std::runtime_error("not an object");
    } catch (const std::exception& e) {
        const auto aside = UnusedTimeStampedPath(s.path, ".corrupt-");
        std::error_code ec;
        std::filesystem::rename(s.path, aside, ec);
        if (ec) {
            s.writable = false;
            Debug::LogError("Preferences file was unreadable (" + std::string(e.what()) +
                            ") and could not be kept aside (" + ec.message() +
                            "); it is not saved in this run.");
        } else {
            Debug::LogError("Preferences file was unreadable (" + std::string(e.what()) +
                            ") and has been kept as " + aside.string());
        }
    }
    return s.values;
}

// Stores the value; the same value of the same kind leaves the store unchanged.
template <class V>
void Set(const std::string& key, const V& value) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& stored = Values(s)[key];
    const nlohmann::ordered_json next(value);
    if (stored.type() == next.type() && stored == next)
        return;
    stored = next;
    s.readTexts.erase(key);
    s.changed = true;
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int fallback) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& v = Values(s);
    auto it = v.find(key);
    return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float fallback) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& v = Values(s);
    auto it = v.find(key);
    return it != v.end() && it->is_number() ? it->get<float>() : fallback;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& fallback) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& v = Values(s);
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : fallback;
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
std::optional<std::string> PlayerPrefs::GetJsonText(const std::string& key) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& v = Values(s);
    auto it = v.find(key);
    if (it == v.end())
        return std::nullopt;
    if (auto read = s.readTexts.find(key); read != s.readTexts.end())
        return read->second;
    // A text set with bytes that are not UTF-8 shows them replaced rather than failing the read.
    return it->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    return Values(s).contains(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    s.readTexts.erase(key);
    if (Values(s).erase(key) > 0)
        s.changed = true;
}
void PlayerPrefs::DeleteAll() {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& values = Values(s);
    if (!values.empty())
        s.changed = true;
    values = nlohmann::ordered_json::object();
    s.readTexts.clear();
}
void PlayerPrefs::Save() {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    auto& values = Values(s);
    // What the file holds already is not written again, and a file that could not be read never is.
    if (!s.writable || !s.changed)
        return;
    try {
        // A text that is not UTF-8 fails here, and is reported as any failed save is.
        const auto text = values.dump();
        // A bare file name lives in the working folder, which exists already.
        if (s.path.has_parent_path())
            std::filesystem::create_directories(s.path.parent_path());
        WriteFileAtomically(s.path, text);
        s.changed = false;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Preferences could not be saved: ") + e.what());
    }
}
void PlayerPrefs::SetFilePath(std::filesystem::path path) {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    s.path = std::move(path);
    s.loaded = false;
    s.changed = false;
    s.writable = true;
    s.values = nlohmann::ordered_json::object();
    s.readTexts.clear();
}
const std::filesystem::path& PlayerPrefs::FilePath() {
    auto& s = Prefs();
    std::lock_guard lock(s.mutex);
    if (s.path.empty())
        s.path = DefaultPath();
    return s.path;
}
}  // namespace Engine
