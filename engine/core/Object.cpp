/*
 * Numbers objects from one atomic counter, so objects created on different threads get different
 * ids.
 */
#include "engine/core/Object.h"

namespace Engine {
namespace {
std::atomic<std::int64_t> nextInstanceId{1};
}

Object::Object() : instanceId(nextInstanceId.fetch_add(1)) {}
Object::Object(std::string name) : name(std::move(name)), instanceId(nextInstanceId.fetch_add(1)) {}
// Weak handles share the flag and read empty from here on.
Object::~Object() {
    MarkDestroyed();
}

std::string ContextName(const Object* context) {
    return context ? context->ToString() : std::string();
}

}  // namespace Engine
