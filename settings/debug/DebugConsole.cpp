/*
 * Marks the console open before calling the handler, which may be unset.
 */
#include "settings/debug/DebugConsole.h"

#include "engine/core/Debug.h"

void DebugConsole::OpenConsoleTab() {
    if constexpr (!Available()) {
        Engine::Debug::LogWarning("This build has no debug console");
        return;
    }
    open = true;
    if (onOpen)
        onOpen();
}
