#pragma once

#include <functional>

/// The developer console: present only in builds with the debug panel (VELMORA_DEBUG_PANEL, on for
/// Debug builds); elsewhere it is never available and opening it does nothing.
class DebugConsole {
public:
    /// Whether this build has the console.
    static constexpr bool Available() {
#ifdef VELMORA_DEBUG_PANEL
        return true;
#else
        return false;
#endif
    }
    /// Opens the console's panel on its console tab, with its own entry check; nothing without one.
    static void OpenConsoleTab();
    /// Whether the panel is shown.
    static bool IsOpen() {
        return open;
    }
    static void Close() {
        open = false;
    }
    /// Called when the panel opens (the window front end draws it).
    static void SetOnOpen(std::function<void()> handler) {
        onOpen = std::move(handler);
    }

private:
    static inline bool open = false;
    static inline std::function<void()> onOpen;
};
