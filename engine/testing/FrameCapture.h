#pragma once

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Testing {

/// A frame as a player would see it: drawn headless to a PNG and read back.
struct Frame {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, std::free};
    explicit operator bool() const { return data != nullptr; }
    /// The RGB of the pixel, x from the left and y from the top.
    std::array<int, 3> At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 4;
        return {p[0], p[1], p[2]};
    }
};

/// Renders the current scene state at the screen's size into `<folder>/frame.png` with the sprite
/// styles of the game's resources and reads it back; an empty frame when either step fails. A glyph
/// font file, when given, replaces the installed one.
Frame CaptureFrame(const std::filesystem::path& folder, const std::filesystem::path& glyphFont = {});
/// Reads a PNG written by the game (its `--screenshot`); an empty frame when it cannot be read.
Frame ReadFrame(const std::filesystem::path& png);

}  // namespace Testing
