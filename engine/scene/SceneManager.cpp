/*
 * Keeps the scenes and works through queued loads and unloads. Asynchronous requests only add to
 * queues in one shared SceneState; Process carries them out, unloads before loads. A load needs at
 * least two Process calls: the first marks it ready at 0.9, a later one runs Activate, which
 * builds the scene, wakes its objects and then raises the events. Scene records outlive unloading,
 * so raw Scene pointers stay valid until Reset.
 */
#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool reachedReady = false;
    // Counts down only once the load is ready. With 2, a load that would activate in the second
    // Process call does so in the fourth.
    int heldFrames = 0;
};
struct PendingUnload {
    Scene* scene;
    std::shared_ptr<AsyncOperation> op;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder> builders;
    std::vector<std::unique_ptr<Scene>> scenes;  // every scene ever made; unloaded ones stay as records
    std::vector<Scene*> loaded;
    Scene* active = nullptr;
    // Set while a builder runs; GameObject::Attach and SetActive compare against it to put off
    // hooks.
    Scene* building = nullptr;
    // Kept out of scenes and loaded, so a single load does not unload it and GetSceneByName does
    // not find it.
    std::unique_ptr<Scene> keptAlive;
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
    std::map<std::string, int> heldBack;
    int nextHandle = 1;
    Event<Scene*, LoadSceneMode> sceneLoaded;
    Event<Scene*> sceneUnloaded;
};

SceneState& Scenes() {
    static SceneState state;
    return state;
}

Scene* NewScene(const std::string& name) {
    auto& s = Scenes();
    auto scene = std::make_unique<Scene>();
    scene->name = name;
    scene->handle = s.nextHandle++;
    scene->loaded = true;
    Scene* raw = scene.get();
    s.scenes.push_back(std::move(scene));
    s.loaded.push_back(raw);
    if (s.active == nullptr)
        s.active = raw;
    return raw;
}

void Complete(AsyncOperation& op) {
    op.Completed().Invoke(&op);
}

// The objects go while the scene still counts as loaded; listeners are called last, when it no
// longer does. If it was active, the oldest remaining loaded scene takes over, or none.
void UnloadNow(Scene* scene) {
    auto& s = Scenes();
    auto roots = scene->roots;
    for (GameObject* go : roots)
        World::Get().DestroyNow(go);
    scene->roots.clear();
    scene->loaded = false;
    s.loaded.erase(std::remove(s.loaded.begin(), s.loaded.end(), scene), s.loaded.end());
    if (s.active == scene)
        s.active = s.loaded.empty() ? nullptr : s.loaded.front();
    s.sceneUnloaded.Invoke(scene);
}

void Activate(PendingLoad& load) {
    auto& s = Scenes();
    if (load.mode == LoadSceneMode::Single) {
        auto previous = s.loaded;
        for (Scene* old : previous)
            UnloadNow(old);
    }
    Scene* scene = NewScene(load.name);
    s.building = scene;
    // A builder that throws a standard exception leaves a partly filled scene, which is still
    // woken and reported as loaded.
    try {
        s.builders.at(load.name)(*scene);
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
    // Must be cleared before the wake-up below, or components that Awake adds in this scene would
    // have their own hooks put off.
    s.building = nullptr;
    if (load.mode == LoadSceneMode::Single) {
        s.active = scene;
        Time::MarkLevelLoaded();
    }
    // The whole scene exists now: wake its objects in hierarchy order.
    auto roots = scene->roots;
    for (GameObject* go : roots) {
        if (IsAlive(go) && go->ActiveInHierarchy())
            World::Get().PropagateActivation(go, true);
    }
    // Set before the events, so both kinds of listener see a finished operation.
    load.op->progress = 1.0f;
    load.op->done = true;
    s.sceneLoaded.Invoke(scene, load.mode);
    Complete(*load.op);
}

}  // namespace

// The builder is looked up at activation, so replacing it also affects a load already queued.
void SceneManager::RegisterScene(const std::string& name, Builder builder) {
    Scenes().builders[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) {
    return Scenes().builders.count(name) > 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        throw ArgumentException("Scene '" + name +
                                "' couldn't be loaded because it has not been registered.");
    }
    auto op = std::make_shared<AsyncOperation>();
    auto& s = Scenes();
    const auto held = s.heldBack.find(name);
    // The delay is copied now; a later HoldBack does not change a load already queued.
    s.loads.push_back({name, mode, op, false, held != s.heldBack.end() ? held->second : 0});
    return op;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    LoadSceneAsync(name, mode);
}

// The scene stays loaded until Process runs. Asking twice before that queues two operations, and
// both complete.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    Scene* scene = GetSceneByName(name);
    if (scene == nullptr)
        return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    Scenes().unloads.push_back({scene, op});
    return op;
}

// Only this path refuses a duplicate name; loading a scene additively twice gives two, and
// GetSceneByName finds the older.
Scene* SceneManager::CreateScene(const std::string& name) {
    if (GetSceneByName(name) != nullptr) {
        throw InvalidOperationException("A scene named '" + name + "' is already loaded.");
    }
    return NewScene(name);
}

Scene* SceneManager::GetActiveScene() {
    return Scenes().active;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (scene == nullptr || !scene->loaded)
        return false;
    Scenes().active = scene;
    return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : Scenes().loaded) {
        if (s->name == name)
            return s;
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    return Scenes().loaded;
}

Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& s = Scenes();
    if (!s.keptAlive) {
        s.keptAlive = std::make_unique<Scene>();
        s.keptAlive->name = "DontDestroyOnLoad";
        s.keptAlive->handle = -1;
        s.keptAlive->loaded = true;
    }
    return s.keptAlive.get();
}

Scene* SceneManager::SceneBeingBuilt() {
    return Scenes().building;
}

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    return Scenes().sceneLoaded;
}
Event<Scene*>& SceneManager::SceneUnloaded() {
    return Scenes().sceneUnloaded;
}

void SceneManager::Process() {
    auto& s = Scenes();
    // Every frame asks; most have nothing loading or unloading.
    if (s.unloads.empty() && s.loads.empty())
        return;
    // Unloads asked this frame.
    auto unloads = std::move(s.unloads);
    // Unloads asked by the handlers below land in the emptied queue and wait for the next call.
    s.unloads.clear();
    for (auto& u : unloads) {
        // An earlier request for the same scene may have unloaded it already; the operation
        // completes either way.
        if (u.scene->loaded)
            UnloadNow(u.scene);
        u.op->progress = 1.0f;
        u.op->done = true;
        Complete(*u.op);
    }
    // Loads: ready at the end of the frame they were asked in, activated once allowed afterwards.
    auto loads = std::move(s.loads);
    s.loads.clear();
    std::vector<PendingLoad> waiting;
    for (auto& load : loads) {
        if (!load.reachedReady) {
            load.reachedReady = true;
            load.op->progress = 0.9f;
            waiting.push_back(std::move(load));
        } else if (load.heldFrames > 0) {
            // While this is above zero, allowSceneActivation is not looked at.
            --load.heldFrames;
            waiting.push_back(std::move(load));
        } else if (!load.op->allowSceneActivation) {
            waiting.push_back(std::move(load));
        } else {
            Activate(load);
        }
    }
    // Loads asked while activating wait behind the older ones.
    for (auto& load : s.loads)
        waiting.push_back(std::move(load));
    s.loads = std::move(waiting);
}

void SceneManager::HoldBack(const std::string& name, int frames) {
    if (frames > 0)
        Scenes().heldBack[name] = frames;
    else
        Scenes().heldBack.erase(name);
}

// Registered builders and the handle counter survive, and so does the kept-alive Scene itself,
// emptied of roots. The root objects are not destroyed here.
void SceneManager::Reset() {
    auto& s = Scenes();
    s.heldBack.clear();
    s.loaded.clear();
    s.scenes.clear();
    s.active = nullptr;
    s.building = nullptr;
    s.loads.clear();
    s.unloads.clear();
    if (s.keptAlive)
        s.keptAlive->roots.clear();
    s.sceneLoaded.Clear();
    s.sceneUnloaded.Clear();
}

}  // namespace Engine
