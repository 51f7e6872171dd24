#pragma once

#include <string>

/// The clipboard the debug options copy to: the system's through SDL while the game has a window, else
/// the file "clipboard.txt" in the data folder (headless runs and tests read it there).
class DebugClipboard {
public:
    static constexpr const char* FILE_NAME = "clipboard.txt";
    /// Replaces the clipboard's text; InvalidOperationException when it cannot be written.
    static void SetText(const std::string& text);
};
