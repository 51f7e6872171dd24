#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// Shared between an engine object and every weak handle to it, so a handle can tell that the
/// object has been destroyed without touching freed memory.
struct ObjectLife {
    std::atomic<bool> destroyed{false};
};

/// Base of scene objects and components: a name, an instance id and a destroyed state.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    std::int64_t InstanceId() const { return instanceId; }
    /// True once the engine has destroyed the object (at the end of the frame of a Destroy call).
    bool IsDestroyed() const { return life->destroyed.load(); }
    const std::shared_ptr<ObjectLife>& Life() const { return life; }
    /// "Name (Type)" for components, the name for scene objects.
    virtual std::string ToString() const { return name; }

protected:
    void MarkDestroyed() { life->destroyed.store(true); }

private:
    std::string name;
    std::int64_t instanceId;
    std::shared_ptr<ObjectLife> life = std::make_shared<ObjectLife>();
};

/// A handle that does not keep the object alive and reads as empty once it has been destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : ptr(object), life(object ? object->Life() : nullptr) {}

    T* Get() const { return (ptr != nullptr && life && !life->destroyed.load()) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    /// True when the handle was given an object that has since been destroyed.
    bool WasDestroyed() const { return ptr != nullptr && (!life || life->destroyed.load()); }
    /// The address it was given, live or not; only for identity comparisons.
    const T* Address() const { return ptr; }
    void Reset() {
        ptr = nullptr;
        life.reset();
    }

private:
    T* ptr = nullptr;
    std::shared_ptr<ObjectLife> life;
};

/// True when the object exists and has not been destroyed.
inline bool IsAlive(const Object* object) {
    return object != nullptr && !object->IsDestroyed();
}

}  // namespace Engine
