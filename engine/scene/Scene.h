#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Engine {

class GameObject;

/// A loaded (or unloaded) scene: a name and its root objects.
class Scene {
public:
    const std::string& Name() const { return name; }
    int Handle() const { return handle; }
    bool IsLoaded() const { return loaded; }
    int RootCount() const { return static_cast<int>(roots.size()); }
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots; }

    // Engine-internal state, kept by the scene manager.
    std::string name;
    int handle = 0;
    bool loaded = false;
    std::vector<GameObject*> roots;
};

enum class LoadSceneMode { Single, Additive };

/// Progress of a scene load or unload. A load with activation held stops at progress 0.9.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    bool AllowSceneActivation() const { return allowSceneActivation; }
    void SetAllowSceneActivation(bool value) { allowSceneActivation = value; }
    /// Raised once when the operation is done.
    Event<AsyncOperation*>& Completed() { return completed; }

    // Engine-internal state, kept by the scene manager.
    float progress = 0;
    bool done = false;
    bool allowSceneActivation = true;
    Event<AsyncOperation*> completed;
};

/// The scenes of the game, built by registered functions, loaded singly or additively.
///
/// Loads and unloads are processed at the end of each frame: a load reaches 0.9 at the end of the
/// frame it was asked in, and is activated at the end of a later frame once activation is allowed.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    /// Registers the function that creates a scene's objects; replaces an earlier one of the name.
    static void RegisterScene(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    /// Starts loading; an unknown scene name is an ArgumentException naming it.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode);
    /// Loads the scene at the end of this frame.
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded scene at the end of this frame; null when no such scene is loaded.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    /// Creates an empty loaded scene at once.
    static Scene* CreateScene(const std::string& name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    /// Loaded scenes, in load order (the kept-alive scene excluded).
    static std::vector<Scene*> LoadedScenes();
    static int SceneCount() { return static_cast<int>(LoadedScenes().size()); }
    /// The scene that holds objects kept across single loads.
    static Scene* DontDestroyOnLoadScene();
    /// The scene whose builder is running, else null.
    static Scene* SceneBeingBuilt();

    static Event<Scene*, LoadSceneMode>& SceneLoaded();
    static Event<Scene*>& SceneUnloaded();

    /// Loads of the named scene asked from now on activate `frames` frames later than they would, as on
    /// a slow device; 0 lifts it. Forgotten by Reset.
    static void HoldBack(const std::string& name, int frames);

    /// Engine-internal: runs pending loads and unloads.
    static void Process();
    /// Engine-internal: forgets every scene (the world must already be empty).
    static void Reset();
};

}  // namespace Engine
