/*
 * Checks how drawing slows down while the picture stands still, first on the frame counter alone
 * and then through a window that skips presenting a picture equal to the last one. The counter
 * test reports frames by hand, while the window tests change an image, call Step and read back the
 * present count and the interval. The skipping rests on a digest of the pixels, which has a test
 * of its own. Environment variables are shared by the whole process, so the fixture sets the video
 * driver before a window opens and removes the acceleration override afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/app/Application.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/FramePacer.h"
#include "engine/render/SdlLibrary.h"
#include "engine/tests/UITestSupport.h"
#include "engine/ui/Image.h"

using std::chrono::microseconds;

TEST(FramePacerTest, TheTargetHoldsUntilThePictureStandsStillAndInputOrAChangeWakesIt) {
    Engine::Render::FramePacer pacer;
    // No target set yet (the splash screen): the default rate, never an uncapped loop.
    EXPECT_EQ(pacer.Interval(-1), microseconds(1000000 / Engine::Render::FramePacer::DefaultFrameRate));
    EXPECT_EQ(pacer.Interval(0), microseconds(1000000 / Engine::Render::FramePacer::DefaultFrameRate));
    EXPECT_EQ(pacer.Interval(120), microseconds(1000000 / 120));
    // Counting from 1 reports one unchanged frame fewer than IdleAfterFrames, so the single call
    // after the next check is the one that tips the pacer into idling.
    for (int i = 1; i < Engine::Render::FramePacer::IdleAfterFrames; ++i)
        pacer.FrameDrawn(false);
    EXPECT_EQ(pacer.Interval(120), microseconds(1000000 / 120)) << "one frame short of idle";
    pacer.FrameDrawn(false);
    EXPECT_EQ(pacer.Interval(120), microseconds(1000000 / Engine::Render::FramePacer::IdleFrameRate));
    // A game asking for less than the idle rate keeps its own rate.
    EXPECT_EQ(pacer.Interval(10), microseconds(1000000 / 10));
    pacer.FrameDrawn(true);
    EXPECT_EQ(pacer.Interval(120), microseconds(1000000 / 120));
    for (int i = 0; i < Engine::Render::FramePacer::IdleAfterFrames; ++i)
        pacer.FrameDrawn(false);
    // Stops here if the pacer is not idle, as the check after Wake would then pass without Wake
    // having done anything.
    ASSERT_TRUE(pacer.IsIdle());
    pacer.Wake();
    EXPECT_FALSE(pacer.IsIdle());
}

class WindowPacingTest : public EngineTesting::UITest {
protected:
    // SDL picks its video driver when its video part starts, so the variable has to be in place
    // before a test body opens a window. The dummy driver needs no display.
    void SetUp() override {
        UITest::SetUp();
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    void TearDown() override {
        ::unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
        // The test's window is a local of the test body and is already gone when the application
        // is reset here.
        Engine::Application::Reset();
        UITest::TearDown();
    }
};

TEST_F(WindowPacingTest, AnUnchangedPictureIsPresentedOnceAndTheWindowThenIdles) {
    Engine::Render::DesktopWindow window{VELMORA_RESOURCES_DIR};
    ASSERT_TRUE(window.Open(540, 960));
    Engine::Application::SetTargetFrameRate(120);
    ImageAt("Background", {270, 480}, {540, 960})->SetColor(Engine::Color(0, 0, 0, 1));
    auto* image = ImageAt("Square", {270, 480}, {100, 100});
    image->SetColor(Engine::Color(1, 0, 0, 1));
    Step();
    const long afterFirst = window.PresentedFrames();
    EXPECT_GE(afterFirst, 1);
    // Five frames more than the idle limit, so the window has settled at the idle rate when the
    // interval is read.
    Step(Engine::Render::FramePacer::IdleAfterFrames + 5);
    EXPECT_EQ(window.PresentedFrames(), afterFirst) << "the same picture was sent to the window again";
    EXPECT_EQ(window.FrameInterval(), microseconds(1000000 / Engine::Render::FramePacer::IdleFrameRate));
    image->SetColor(Engine::Color(0, 0, 1, 1));
    Step();
    EXPECT_EQ(window.PresentedFrames(), afterFirst + 1);
    EXPECT_EQ(window.FrameInterval(), microseconds(1000000 / 120));
    // The window system asking for the picture again gets it, unchanged as it is.
    SDL_Event exposed{};
    // SDL_Event is a union: the type tells the reader to look at the window member, so both fields
    // are needed for an exposure.
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    window.Handle(exposed);
    Step();
    EXPECT_EQ(window.PresentedFrames(), afterFirst + 2);
}

// The window tells a changed picture from the last one by a digest; a change of one pixel anywhere, also
// in the bytes past the last whole 32-byte block, is always told.
TEST(FrameDigestTest, PicturesThatDifferInOnePixelHaveDifferentDigests) {
    // 37 pixels a row: rows of 148 bytes, so the picture ends in a part of a block and a part of a word.
    SDL_Surface* surface =
        Engine::Render::Sdl().SDL_CreateRGBSurfaceWithFormat(0, 37, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    auto* bytes = static_cast<unsigned char*>(surface->pixels);
    // With rows of 148 bytes this is 148 * 5 = 740, that is 23 blocks of 32 and 4 bytes left over.
    const std::size_t size = static_cast<std::size_t>(surface->pitch) * surface->h;
    const std::uint64_t blank = Engine::Render::DesktopWindow::FrameDigest(*surface);
    // The places sit at edges: 7 and 8 on both sides of an 8-byte word, 31 at the end of the first
    // block, 148 at the start of the second row. From the end, 740 - 36 = 704 starts the last
    // whole block, 735 ends it and 739 is the last byte.
    for (const std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{31},
                                 std::size_t{33}, std::size_t{148}, size - 36, size - 5, size - 1}) {
        for (const unsigned char bit : {0x01, 0x80}) {
            bytes[at] ^= bit;
            EXPECT_NE(Engine::Render::DesktopWindow::FrameDigest(*surface), blank) << "byte " << at;
            // The same XOR again restores the byte, so the next round differs from the blank
            // picture in one bit too.
            bytes[at] ^= bit;
        }
    }
    // Moving a pixel's value from one place to another also counts.
    bytes[0] = bytes[size - 1] = 0;
    bytes[4] = 0xFF;
    const std::uint64_t one = Engine::Render::DesktopWindow::FrameDigest(*surface);
    std::swap(bytes[4], bytes[40]);
    EXPECT_NE(Engine::Render::DesktopWindow::FrameDigest(*surface), one);
    EXPECT_EQ(Engine::Render::DesktopWindow::FrameDigest(*surface),
              Engine::Render::DesktopWindow::FrameDigest(*surface));
    Engine::Render::Sdl().SDL_FreeSurface(surface);
}

TEST_F(WindowPacingTest, APictureChangedInOnePixelIsPresented) {
    Engine::Render::DesktopWindow window{VELMORA_RESOURCES_DIR};
    ASSERT_TRUE(window.Open(540, 960));
    ImageAt("Background", {270, 480}, {540, 960})->SetColor(Engine::Color(0, 0, 0, 1));
    auto* dot = ImageAt("Dot", {300.5f, 400.5f}, {1, 1});
    dot->SetColor(Engine::Color(0.2f, 0.2f, 0.2f, 1));
    Step(3);
    const long before = window.PresentedFrames();
    // Blue goes from 51 to about 53.6 on a scale of 255, a change too small to see but enough for
    // new bytes.
    dot->SetColor(Engine::Color(0.2f, 0.2f, 0.21f, 1));
    Step();
    EXPECT_EQ(window.PresentedFrames(), before + 1);
    Step();
    EXPECT_EQ(window.PresentedFrames(), before + 1);
}

TEST_F(WindowPacingTest, FramebufferAccelerationIsOffUnlessTheEnvironmentTurnsItOn) {
    {
        // The inner scope closes this window before the variable is set and the second one opens.
        Engine::Render::DesktopWindow window{VELMORA_RESOURCES_DIR};
        ASSERT_TRUE(window.Open(200, 300));
        EXPECT_EQ(std::string(Engine::Render::Sdl().SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)), "0");
    }
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    Engine::Render::DesktopWindow window{VELMORA_RESOURCES_DIR};
    ASSERT_TRUE(window.Open(200, 300));
    EXPECT_EQ(std::string(Engine::Render::Sdl().SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)), "1");
}

// The scheme is matched in capitals too. A scheme with nothing behind it is refused, as is text
// holding a blank, a line break or a control character.
TEST(DesktopLinkTest, OnlyWebPagesAndMailInOnePieceGoToTheDesktopsOpener) {
    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org/terms", true},
        {"mailto:support@example.org?subject=Velmora", true},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--help", false},
        {"https://example.org/\x01", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::Render::DesktopWindow::OpensOnTheDesktop(c.url), c.opened) << c.url;
}
