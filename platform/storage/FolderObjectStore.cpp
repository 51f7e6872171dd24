/*
 * Keeps storage objects as files under a root folder, each written with a JSON metadata file
 * beside it. The asynchronous operations hand their file work to Run, which journals the call,
 * picks at most one scripted fault and posts the work to the store's thread. There the work runs
 * under the store's mutex, and its result or exception completes the task. Paths are checked by
 * Resolve inside the work, so a refused path shows up as a faulted task, not as a throw from the
 * call.
 */
#include "platform/storage/FolderObjectStore.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/JsonDepthLimit.h"
#include "platform/common/StandInFiles.h"

namespace Platform::Storage {

namespace {
constexpr const char* MetaSuffix = ".meta.json";

// Anything finer than a millisecond is cut off. Stamps made by the store are already whole
// milliseconds, so they survive being written and read back.
std::int64_t ToMillis(std::chrono::system_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}
std::chrono::system_clock::time_point FromMillis(std::int64_t ms) {
    // A stamp beyond what the clock holds is its nearest end, not an overflow.
    using Clock = std::chrono::system_clock;
    // The cast rounds the limit down to whole milliseconds, so turning it back into the clock's
    // finer unit cannot overflow.
    constexpr auto Limit =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration::max()).count();
    return Clock::time_point(std::chrono::milliseconds(std::clamp<std::int64_t>(ms, -Limit, Limit)));
}

/// A count of an object's metadata, 0 when absent; what no 64-bit count holds makes the metadata damaged.
std::int64_t MetadataCount(const nlohmann::json& json, const char* key) {
    const auto at = json.find(key);
    if (at == json.end())
        return 0;
    try {
        return Int64From(*at, key);
    } catch (const std::invalid_argument&) {
        // Damaged counts are reported as the same StorageException as other damaged metadata, so
        // callers have one error to handle.
        throw StorageException(StorageException::Unknown, "The object's metadata is damaged.");
    }
}

/// A fault's number field, or nothing when it is absent.
std::optional<int> IntField(const nlohmann::json& fault, const char* key) {
    const auto at = fault.find(key);
    if (at == fault.end())
        return std::nullopt;
    return IntFrom(*at, std::string("a fault's \"") + key + "\"");
}

// A file that cannot be opened gives nothing, while an empty file gives an empty vector; callers
// rely on the difference to report a missing object.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// "*", an empty path and call 0 are wildcards. As calls are counted per operation and path, a
// fault for "get" with an empty path and call 2 hits the second get of each path.
bool Matches(const FolderObjectStore::Fault& fault, const std::string& operation, const std::string& path,
             int call) {
    return (fault.operation == "*" || fault.operation == operation) &&
           (fault.path.empty() || fault.path == path) && (fault.call == 0 || fault.call == call);
}
}  // namespace

FolderObjectStore::FolderObjectStore(std::filesystem::path rootFolder, std::function<std::string()> uid,
                                     Clock now)
    : root(std::move(rootFolder)), signedInUid(std::move(uid)), clock(std::move(now)) {
    if (!clock)
        clock = [] { return std::chrono::system_clock::now(); };
}

FolderObjectStore::~FolderObjectStore() {
    // Posted work uses the store's members, so it has to finish first. Waiting with the mutex held
    // would deadlock, since the work locks it too.
    thread.WaitIdle();
    std::lock_guard lock(mutex);
    hung.clear();
}

// Throws unless the path is well formed and belongs to the signed-in user. Names ending in the
// metadata suffix are refused, so an object cannot overwrite another's metadata file.
std::filesystem::path FolderObjectStore::Resolve(const std::string& path) const {
    // Only relative paths of plain names: nothing may reach outside the bucket or its metadata files.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos || path.ends_with(MetaSuffix))
        throw StorageException(StorageException::NotAuthorized, "The object path is not allowed.");
    std::size_t start = 0;
    // The test includes the end of the path so that a trailing slash is caught: "user/u1/" has 8
    // characters, the third part starts at 8, is empty and is refused. After an ordinary last
    // part, start is one past the size and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            throw StorageException(StorageException::NotAuthorized, "The object path is not allowed.");
        start = end + 1;
    }
    // The user is asked for when the work runs, on the store's thread and under its lock, so a
    // sign-out after the call still counts. An empty uid is refused. The slash after the uid in
    // the prefix keeps user "u1" out of "user/u12/".
    const std::string uid = signedInUid ? signedInUid() : std::string();
    if (uid.empty() || !path.starts_with("user/" + uid + "/"))
        throw StorageException(StorageException::NotAuthorized,
                               "User does not have permission to access this object.");
    return root / path;
}

// Joins the path to the root unchecked, so callers run Resolve first. Both files must be there:
// metadata left without its object counts as no object.
std::optional<ObjectMetadata> FolderObjectStore::ReadMetadata(const std::string& path) const {
    auto bytes = ReadBytes(root / (path + MetaSuffix));
    if (!bytes || !std::filesystem::exists(root / path))
        return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    // Measured on the raw text, so nesting beyond the limit is turned away before the parser sees
    // it.
    if (Engine::JsonDepthLimit::DepthOf(text) > Engine::JsonDepthLimit::MaxDepth)
        throw StorageException(StorageException::Unknown, "The object's metadata is damaged.");
    // With exceptions off, broken text parses to a discarded value, which is not an object either,
    // so the next test covers both cases.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        throw StorageException(StorageException::Unknown, "The object's metadata is damaged.");
    ObjectMetadata m;
    m.name = path;
    m.creationTime = FromMillis(MetadataCount(json, "created"));
    m.updatedTime = FromMillis(MetadataCount(json, "updated"));
    m.generation = MetadataCount(json, "generation");
    try {
        m.fields.contentType = json.value("contentType", std::string());
        m.fields.contentEncoding = json.value("contentEncoding", std::string());
        m.fields.contentLanguage = json.value("contentLanguage", std::string());
        // A "custom" that is not an object is ignored, but an object holding a value that is not a
        // string counts as damage.
        if (json.contains("custom") && json["custom"].is_object())
            m.fields.customMetadata = json["custom"].get<std::map<std::string, std::string>>();
    } catch (const nlohmann::json::exception&) {
        // A field of another type than its own.
        throw StorageException(StorageException::Unknown, "The object's metadata is damaged.");
    }
    return m;
}

// The name is not stored, as ReadMetadata takes it from the path. The keys here have to match the
// ones read there.
void FolderObjectStore::WriteMetadata(const std::string& path, const ObjectMetadata& m) const {
    const nlohmann::json json = {{"created", ToMillis(m.creationTime)},
                                 {"updated", ToMillis(m.updatedTime)},
                                 {"generation", m.generation},
                                 {"contentType", m.fields.contentType},
                                 {"contentEncoding", m.fields.contentEncoding},
                                 {"contentLanguage", m.fields.contentLanguage},
                                 {"custom", m.fields.customMetadata}};
    Engine::WriteFileAtomically(root / (path + MetaSuffix), json.dump());
}

// Counting, journalling and choosing the fault happen before the work is posted, so they apply
// when the call is made, not when its turn comes on the thread.
template <class T>
Engine::Task<T> FolderObjectStore::Run(const std::string& operation, const std::string& path,
                                       std::function<T(const Fault*)> work) {
    Engine::TaskCompletionSource<T> source;
    std::optional<Fault> fault;
    {
        std::lock_guard lock(mutex);
        // A get and a put of the same path have separate counters, each starting at 1.
        const int call = ++calls[operation + " " + path];
        journal.push_back(operation + " " + path);
        for (const auto& f : faults)
            if (Matches(f, operation, path, call)) {
                // The first match in the order added wins. The work keeps its own copy, so
                // ClearFaults does not change operations already asked for. A fault is not used
                // up: with call 0 it goes on matching until cleared.
                fault = f;
                break;
            }
        if (fault && fault->hang) {
            // The work is not posted, so the task stays unfinished. Wrapping the source in an
            // empty closure lets one list hold sources of different result types.
            hung.push_back([source] {});
            return source.GetTask();
        }
    }
    thread.Post([this, source, work = std::move(work), fault, path]() mutable {
        try {
            // The sleep is outside the lock, so Journal and AddFault are not held up by it.
            if (fault && fault->latency.count() > 0)
                std::this_thread::sleep_for(fault->latency);
            // Thrown before the work starts, so a scripted error leaves the files untouched.
            if (fault && fault->errorCode)
                throw StorageException(*fault->errorCode, fault->message);
            // The result is made under the lock and handed over after it, as what waits for it may call
            // the store again at once.
            if constexpr (std::is_void_v<T>) {
                {
                    std::lock_guard lock(mutex);
                    work(fault ? &*fault : nullptr);
                }
                source.TrySetResult();
            } else {
                // The optional carries the result out of the locked block without needing T to
                // have a default constructor.
                std::optional<T> result;
                {
                    std::lock_guard lock(mutex);
                    result.emplace(work(fault ? &*fault : nullptr));
                }
                source.TrySetResult(std::move(*result));
            }
        } catch (...) {
            source.TrySetException(std::current_exception());
        }
    });
    return source.GetTask();
}

Engine::Task<ObjectMetadata> FolderObjectStore::PutBytesAsync(std::string path,
                                                              std::vector<std::uint8_t> bytes,
                                                              MetadataChange change) {
    return Run<ObjectMetadata>("put", path, [this, path, bytes = std::move(bytes), change](const Fault*) {
        const auto file = Resolve(path);
        std::filesystem::create_directories(file.parent_path());
        // Times are kept to the millisecond, so what a write answers is what later reads answer.
        const auto now = std::chrono::floor<std::chrono::milliseconds>(clock());
        // A new object starts at generation 0 and is stored as 1; overwriting one at generation 3
        // stores 4 and keeps its creation time. Damaged metadata throws here, before the body is
        // replaced.
        ObjectMetadata m = ReadMetadata(path).value_or(ObjectMetadata{path, now, now, 0, {}});
        m.updatedTime = now;
        ++m.generation;
        // The change replaces the fields as a whole, with no merging, so values it leaves empty
        // are cleared.
        m.fields = change;
        Engine::WriteFileAtomically(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        WriteMetadata(path, m);
        return m;
    });
}

Engine::Task<std::vector<std::uint8_t>> FolderObjectStore::GetBytesAsync(std::string path) {
    return Run<std::vector<std::uint8_t>>("get", path, [this, path](const Fault* fault) {
        auto bytes = ReadBytes(Resolve(path));
        if (!bytes)
            throw StorageException(StorageException::ObjectNotFound, "Object does not exist at location.");
        // Halving rounds down: a body of 5 bytes comes back as 2. The file itself stays whole.
        if (fault && fault->corruptBody)
            bytes->resize(bytes->size() / 2);
        return *bytes;
    });
}

Engine::Task<ObjectMetadata> FolderObjectStore::GetMetadataAsync(std::string path) {
    return Run<ObjectMetadata>("metadata", path, [this, path](const Fault*) {
        // Called only for its checks; ReadMetadata builds the file paths itself.
        Resolve(path);
        auto m = ReadMetadata(path);
        if (!m)
            throw StorageException(StorageException::ObjectNotFound, "Object does not exist at location.");
        return *m;
    });
}

Engine::Task<ObjectMetadata> FolderObjectStore::UpdateMetadataAsync(std::string path, MetadataChange change) {
    return Run<ObjectMetadata>("update", path, [this, path, change](const Fault*) {
        Resolve(path);
        auto m = ReadMetadata(path);
        if (!m)
            throw StorageException(StorageException::ObjectNotFound, "Object does not exist at location.");
        // The body, creation time and generation stay as they are; only a put raises the
        // generation.
        m->fields = change;
        m->updatedTime = std::chrono::floor<std::chrono::milliseconds>(clock());
        WriteMetadata(path, *m);
        return *m;
    });
}

Engine::Task<> FolderObjectStore::DeleteAsync(std::string path) {
    return Run<void>("delete", path, [this, path](const Fault*) {
        const auto file = Resolve(path);
        if (!std::filesystem::exists(file))
            throw StorageException(StorageException::ObjectNotFound, "Object does not exist at location.");
        std::filesystem::remove(file);
        // Removing a file that does not exist is no error, so an object without metadata can be
        // deleted too. With the object removed first, a metadata file left behind still reads as
        // no object.
        std::filesystem::remove(root / (path + MetaSuffix));
    });
}

void FolderObjectStore::AddFault(Fault fault) {
    std::lock_guard lock(mutex);
    faults.push_back(std::move(fault));
}

void FolderObjectStore::ClearFaults() {
    std::lock_guard lock(mutex);
    faults.clear();
    // Counting starts again, so a fault for call 1 added next hits the next call. The journal and
    // the hung operations are kept.
    calls.clear();
}

// Only builds the list; the faults take effect once passed to AddFault. Text that is not JSON
// throws. Absent fields stay neutral: {"operation": "get", "call": 2, "latencyMs": 50} delays the
// second get of any path by 50 ms and sets no error.
std::vector<FolderObjectStore::Fault> FolderObjectStore::ParseFaults(const std::string& text) {
    std::vector<Fault> result;
    const auto json = nlohmann::json::parse(text);
    for (const auto& f : json) {
        if (!f.is_object())
            throw std::invalid_argument("a fault is not an object: " + f.dump());
        Fault fault;
        fault.operation = f.value("operation", std::string("*"));
        fault.path = f.value("path", std::string());
        fault.call = IntField(f, "call").value_or(0);
        fault.latency = std::chrono::milliseconds(IntField(f, "latencyMs").value_or(0));
        fault.errorCode = IntField(f, "errorCode");
        fault.message = f.value("message", std::string("A scripted storage error."));
        fault.hang = f.value("hang", false);
        fault.corruptBody = f.value("corruptBody", false);
        result.push_back(std::move(fault));
    }
    return result;
}

std::vector<std::string> FolderObjectStore::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

}  // namespace Platform::Storage
