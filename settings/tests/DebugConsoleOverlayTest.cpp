/*
 * Sends synthetic SDL mouse events to the debug console overlay and judges it by the pixels,
 * option rectangles and callbacks that result. The fixture fills the shared option registry with
 * two probes whose callbacks change its own fields, so a click can be followed from the event to
 * the field. A click draws a frame after each event, and an option's rectangle is looked up after
 * a frame has been drawn with the console open.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SdlLibrary.h"
#include "settings/debug/DebugConsole.h"
#include "settings/debug/DebugConsoleOverlay.h"
#include "settings/debug/DebugOptionsRegistry.h"
#include "settings/debug/QuorvaneDebugOptions.h"

namespace {

constexpr int ConsoleSurfaceWidth = 540;
constexpr int ConsoleSurfaceHeight = 960;

struct ConsoleSurfaceFree {
    void operator()(SDL_Surface* surface) const { Engine::Render::Sdl().SDL_FreeSurface(surface); }
};

/// The console over a black window-sized surface, with a registry holding a probe button and a probe
/// switch in place of the game's options (restored afterwards).
class DebugConsoleOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::Render::SdlLibrary::Available("No console surface"));
        surface.reset(Engine::Render::Sdl().SDL_CreateRGBSurfaceWithFormat(
            0, ConsoleSurfaceWidth, ConsoleSurfaceHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_NE(surface, nullptr);
        DebugOptionsRegistry& registry = DebugOptionsRegistry::Instance();
        registry.Clear();
        DebugOption button;
        button.name = "ProbeButton";
        button.category = "Probe";
        // The callbacks hold this, so they must leave the shared registry before the fixture is
        // destroyed; the Clear in TearDown sees to that.
        button.press = [this] { ++presses; };
        registry.Add(button);
        DebugOption toggle;
        toggle.name = "ProbeSwitch";
        toggle.category = "Probe";
        toggle.kind = DebugOption::Kind::Bool;
        toggle.get = [this] { return switchedOn ? 1.0 : 0.0; };
        toggle.set = [this](double value) { switchedOn = value != 0; };
        registry.Add(toggle);
    }
    void TearDown() override {
        // The open state is not part of the fixture, so it is closed here for the next test to
        // start with a closed console.
        DebugConsole::Close();
        DebugOptionsRegistry::Instance().Clear();
        QuorvaneDebugOptions::RegisterAll(DebugOptionsRegistry::Instance());
    }
    /// The surface cleared to black, then one console frame over it.
    void Frame() {
        Engine::Render::Sdl().SDL_FillRect(surface.get(), nullptr, 0xFF000000u);
        overlay.Draw(*surface);
    }
    // The pitch is in bytes and a pixel takes four: with a pitch of 2160, pixel (5, 2) is at index
    // 2 * 2160 / 4 + 5 = 1085.
    Uint32 Pixel(int x, int y) const {
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    // Looks at every second pixel in both directions, 270 * 480 samples here, so the result is
    // about a quarter of the pixels really lit. Alpha is masked out because the cleared surface is
    // opaque black.
    int LitPixels() const {
        int lit = 0;
        for (int y = 0; y < surface->h; y += 2)
            for (int x = 0; x < surface->w; x += 2)
                lit += (Pixel(x, y) & 0xFFFFFFu) != 0 ? 1 : 0;
        return lit;
    }
    static SDL_Event Mouse(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, and motion and button events keep their coordinates in different
        // members.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(x);
            event.motion.y = static_cast<Sint32>(y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(x);
            event.button.y = static_cast<Sint32>(y);
        }
        return event;
    }
    /// A click as the window delivers it, a frame between each event; whether the console took each.
    std::vector<bool> Click(float x, float y) {
        std::vector<bool> taken;
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event = Mouse(type, x, y);
            taken.push_back(overlay.HandleEvent(event));
            Frame();
        }
        return taken;
    }
    void ClickOption(const char* name) {
        const auto rect = overlay.OptionRect(name);
        ASSERT_TRUE(rect.has_value()) << name << " was not drawn";
        const auto taken = Click((rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2);
        // Index 0 is the motion, 1 the press and 2 the release; the motion is not required to be
        // taken.
        EXPECT_TRUE(taken[1] && taken[2]) << "the game saw the click on " << name;
    }

    std::unique_ptr<SDL_Surface, ConsoleSurfaceFree> surface;
    DebugConsoleOverlay overlay;
    int presses = 0;
    bool switchedOn = false;
};

TEST_F(DebugConsoleOverlayTest, ClosedItNeitherDrawsNorTakesTheGamesInput) {
    Frame();
    EXPECT_EQ(LitPixels(), 0);
    EXPECT_FALSE(overlay.OptionRect("ProbeButton").has_value());
    const auto taken = Click(100, 100);
    EXPECT_EQ(taken, (std::vector<bool>{false, false, false}));
}

TEST_F(DebugConsoleOverlayTest, OpenItDrawsItsOptionsAndAClickRunsAButtonOrFlipsASwitch) {
    DebugConsole::OpenConsoleTab();
    Frame();
    EXPECT_GT(LitPixels(), 1000) << "the console drew nothing";
    EXPECT_EQ(Pixel(ConsoleSurfaceWidth - 5, ConsoleSurfaceHeight - 5) & 0xFFFFFFu, 0u)
        << "the console drew outside its window";

    ClickOption("ProbeButton");
    EXPECT_EQ(presses, 1);
    ClickOption("ProbeSwitch");
    EXPECT_TRUE(switchedOn);

    // Away from the console the game keeps its taps.
    const auto taken = Click(ConsoleSurfaceWidth - 20, ConsoleSurfaceHeight - 20);
    EXPECT_FALSE(taken[1] || taken[2]);
    EXPECT_EQ(presses, 1);
}

}  // namespace
