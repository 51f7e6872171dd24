/*
 * Turns paths without extension into files below one root folder, and keeps a table of functions
 * that build scene objects. Text is read from disk on each call and not kept, so a new root
 * applies from the next load. A template must be registered before it is instantiated by path;
 * that overload looks it up and passes it to the one that runs the builder.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "resources";
    return root;
}
std::map<std::string, Prefab>& Prefabs() {
    static std::map<std::string, Prefab> prefabs;
    return prefabs;
}
// The order is LoadText's precedence: with a.json and a.txt both present, "a" gives a.json.
constexpr const char* kExtensions[] = {".json", ".csv", ".txt"};

// Compares whole path components without touching the disk: "a/../b" is refused, "a..b" passes.
bool SafeRelative(const std::string& path) {
    std::filesystem::path p(path);
    // Joining an absolute path to the root would replace the root.
    if (p.is_absolute())
        return false;
    for (const auto& part : p) {
        if (part == "..")
            return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // An empty file sets failbit on text, yet str() still gives an empty string, which callers can
    // tell from a file that did not open.
    text << in.rdbuf();
    return text.str();
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
}
const std::filesystem::path& Resources::Root() {
    return RootPath();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    if (!SafeRelative(path))
        return std::nullopt;
    for (const char* ext : kExtensions) {
        auto file = RootPath() / (path + ext);
        // The first existing candidate decides; if it cannot be opened, later extensions are not
        // tried.
        if (std::filesystem::is_regular_file(file))
            return ReadFile(file);
    }
    return std::nullopt;
}

std::string Resources::RequireText(const std::string& path) {
    auto text = LoadText(path);
    if (!text)
        throw IOException("Resource not found: " + path);
    return *text;
}

std::map<std::string, std::string> Resources::LoadAllText(const std::string& folder) {
    std::map<std::string, std::string> result;
    if (!SafeRelative(folder))
        return result;
    auto dir = RootPath() / folder;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return result;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        auto ext = entry.path().extension().string();
        bool known = false;
        for (const char* e : kExtensions)
            known = known || ext == e;
        if (!known)
            continue;
        auto name = entry.path().stem().string();
        auto text = ReadFile(entry.path());
        if (!text)
            continue;
        // a.json and a.csv share the stem "a", so the second one throws here, whereas LoadText
        // would take the .json.
        if (!result.emplace(name, std::move(*text)).second) {
            throw InvalidOperationException("Duplicate resource name '" + name + "' in " + folder);
        }
    }
    return result;
}

void Resources::RegisterPrefab(const std::string& path, std::function<GameObject*(Transform* parent)> build) {
    Prefabs()[path] = Prefab{path, std::move(build)};
}

const Prefab* Resources::LoadPrefab(const std::string& path) {
    auto it = Prefabs().find(path);
    // Map nodes stay put when others are added, so the pointer holds until ClearPrefabs;
    // registering the path again changes the Prefab it points to.
    return it == Prefabs().end() ? nullptr : &it->second;
}

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
    const Prefab* prefab = LoadPrefab(path);
    if (prefab == nullptr)
        throw IOException("Template not found: " + path);
    return Instantiate(*prefab, parent);
}

GameObject* Resources::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go = prefab.build(parent);
    if (go == nullptr)
        throw InvalidOperationException("Template '" + prefab.name + "' built nothing");
    return go;
}

std::vector<std::string> Resources::PrefabPaths() {
    std::vector<std::string> paths;
    for (const auto& [path, prefab] : Prefabs())
        paths.push_back(path);
    return paths;
}

void Resources::ClearPrefabs() {
    Prefabs().clear();
}

}  // namespace Engine
