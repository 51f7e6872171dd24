/*
 * Keeps one borrowed context pointer per thread, null until that thread calls SetCurrent; nothing
 * here deletes it.
 */
#include "engine/core/SynchronizationContext.h"

namespace Engine {
namespace {
thread_local SynchronizationContext* current = nullptr;
}
SynchronizationContext* SynchronizationContext::Current() {
    return current;
}
void SynchronizationContext::SetCurrent(SynchronizationContext* context) {
    current = context;
}
}  // namespace Engine
