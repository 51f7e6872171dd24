#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

/// A template ("prefab"): a named function that builds a scene object under a parent.
struct Prefab {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;
};

/// The resource folder: text assets by path and registered templates.
///
/// A text path names a file below the folder with the extension .json, .csv or .txt left out
/// ("Settings/Remote/energy-settings").
class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// The text of the asset, or nothing when there is none.
    static std::optional<std::string> LoadText(const std::string& path);
    /// The text of the asset; a missing one is an IOException naming the path.
    static std::string RequireText(const std::string& path);
    /// Every text asset directly in the folder: name without extension → text. Two assets of one
    /// name are an InvalidOperationException.
    static std::map<std::string, std::string> LoadAllText(const std::string& folder);

    /// Registers a template under a resource path; replaces an earlier one.
    static void RegisterPrefab(const std::string& path, std::function<GameObject*(Transform* parent)> build);
    /// The template of the path, or null.
    static const Prefab* LoadPrefab(const std::string& path);
    /// Builds the template under the parent; a missing template is an IOException naming the path.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    /// The paths of every registered template, in order.
    static std::vector<std::string> PrefabPaths();
    static void ClearPrefabs();
};

}  // namespace Engine
