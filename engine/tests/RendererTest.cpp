#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenshotRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameCapture.h"
#include "engine/tests/UITestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Color;
using Engine::Vector2;

using Pixels = Testing::Frame;

class RendererTest : public EngineTesting::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Step();  // places the canvas over the screen
        auto* background = ImageAt("Background", {270, 480}, {540, 960});
        background->SetColor(Color(0, 0, 0, 1));
    }

    Pixels Shoot() {
        Step();
        Pixels pixels = Testing::CaptureFrame(folder.Path());
        EXPECT_TRUE(pixels);
        return pixels;
    }

    /// The main camera, looking along z from 10 units in front of the origin, 4.8 units above and below
    /// the centre: 100 pixels a unit on the 960-pixel screen.
    static Engine::Camera* MainCamera() {
        auto* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(4.8f);
        camera->SetIsMainCamera(true);
        return camera;
    }

    EngineTesting::TempFolder folder;
};

TEST_F(RendererTest, DrawsAnImageInItsColourAtItsScreenRectangle) {
    // Centre (100, 860) in canvas units with y up: pixels x 50..150, y 50..150 from the top.
    ImageAt("Red", {100, 860}, {100, 100})->SetColor(Color(1, 0, 0, 1));
    const Pixels shot = Shoot();
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(shot.At(100, 100), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(shot.At(52, 52), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(shot.At(47, 100), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(shot.At(100, 153), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(shot.At(400, 800), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(RendererTest, FillAmountShowsOnlyTheLeftShare) {
    auto* bar = ImageAt("Bar", {270, 480}, {200, 20});
    bar->SetColor(Color(0, 1, 0, 1));
    bar->SetFillAmount(0.25f);
    const Pixels shot = Shoot();
    EXPECT_EQ(shot.At(175, 480), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(shot.At(300, 480), (std::array<int, 3>{0, 0, 0}));
}

// A meter whose sprite is a glyph (the patience heart) shows what is left of it, as a shape does.
TEST_F(RendererTest, AGlyphSpriteShowsOnlyTheFilledShareOfItsRectangle) {
    // The heart's rectangle spans pixels x 170..370; its glyph fills the middle of it.
    auto* heart = ImageAt("Heart", {270, 480}, {200, 200});
    heart->SetSprite("Heart");
    const auto inkIn = [](const Pixels& shot, int left, int right) {
        int ink = 0;
        for (int y = 400; y < 560; ++y)
            for (int x = left; x < right; ++x)
                ink += shot.At(x, y) != std::array<int, 3>{0, 0, 0};
        return ink;
    };
    struct Case {
        float fill;
        bool leftShown, rightShown;
    };
    for (const Case c : {Case{1.0f, true, true}, Case{0.45f, true, false}, Case{0.0f, false, false}}) {
        heart->SetFillAmount(c.fill);
        const Pixels shot = Shoot();
        // Left of the middle, and right of 0.45 of the rectangle (x 260).
        EXPECT_EQ(inkIn(shot, 190, 250) > 100, c.leftShown) << "fill " << c.fill;
        EXPECT_EQ(inkIn(shot, 262, 350) > 0, c.rightShown) << "fill " << c.fill;
    }
}

TEST_F(RendererTest, RadialFillShowsTheSectorFromTheTopClockwise) {
    // Pixel offsets from the image's centre at (270, 480): up-right, down-right, down-left, up-left.
    const std::array<std::array<int, 2>, 4> quarters{{{40, -40}, {40, 40}, {-40, 40}, {-40, -40}}};
    struct Case {
        float fill;
        std::array<bool, 4> shown;
    };
    const Case cases[] = {
        {0.0f, {false, false, false, false}}, {0.25f, {true, false, false, false}},
        {0.5f, {true, true, false, false}},   {0.8f, {true, true, true, false}},
        {1.0f, {true, true, true, true}},
    };
    auto* ring = ImageAt("Ring", {270, 480}, {200, 200});
    ring->SetColor(Color(0, 1, 0, 1));
    ring->SetFillMethod(Engine::FillMethod::Radial360);
    for (const Case& c : cases) {
        ring->SetFillAmount(c.fill);
        const Pixels shot = Shoot();
        for (std::size_t i = 0; i < quarters.size(); ++i) {
            const auto expected = c.shown[i] ? std::array<int, 3>{0, 255, 0} : std::array<int, 3>{0, 0, 0};
            EXPECT_EQ(shot.At(270 + quarters[i][0], 480 + quarters[i][1]), expected)
                << "fill " << c.fill << ", quarter " << i;
        }
    }
    // Just past the top, on the right of the vertical line; just before it, on the left.
    ring->SetFillAmount(0.05f);
    const Pixels sliver = Shoot();
    EXPECT_EQ(sliver.At(275, 400), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(sliver.At(264, 400), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(RendererTest, HigherSortingCanvasDrawsOverLowerAndInactiveObjectsAreSkipped) {
    auto* overlayObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Overlay");
    overlayObject->AddComponent<Engine::Canvas>()->SetSortingOrder(5);
    Step();
    ImageAt("Blue", {270, 480}, {100, 100}, overlayObject->GetTransform())->SetColor(Color(0, 0, 1, 1));
    ImageAt("Red", {270, 480}, {100, 100})->SetColor(Color(1, 0, 0, 1));
    auto* hidden = ImageAt("Hidden", {100, 100}, {50, 50});
    hidden->SetColor(Color(1, 1, 1, 1));
    hidden->GetGameObject()->SetActive(false);
    const Pixels shot = Shoot();
    EXPECT_EQ(shot.At(270, 480), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(shot.At(100, 860), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(RendererTest, CanvasGroupAlphaBlendsTheImageOverWhatLiesBelow) {
    auto* faded = ImageAt("Faded", {270, 480}, {100, 100});
    faded->SetColor(Color(1, 1, 1, 1));
    faded->GetGameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    const Pixels shot = Shoot();
    const auto pixel = shot.At(270, 480);
    EXPECT_NEAR(pixel[0], 128, 2);
}

TEST_F(RendererTest, TheWorldIsSeenThroughTheMainCameraBelowOverlaysAndKeptAliveObjectsAreDrawn) {
    Engine::GameObject::Find("Background")->SetActive(false);
    Engine::Camera* camera = MainCamera();
    auto* spriteObject = Engine::GameObject::Create("Sprite");
    spriteObject->GetTransform()->SetPosition({1, 1, 0});
    auto* sprite = spriteObject->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite("White");
    sprite->SetColor(Color(1, 0, 0, 1));
    // A canvas drawn by the camera, at its plane distance, fills the camera's view.
    auto* hudObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Hud");
    auto* hud = hudObject->AddComponent<Engine::Canvas>();
    hud->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    hud->SetWorldCamera(camera);
    hud->SetPlaneDistance(1);
    Step();
    // Canvas units are pixels from the canvas's centre, whatever the camera's world units.
    auto* green = ImageAt("Green", {0, 0}, {100, 100}, hudObject->GetTransform());
    green->GetTransform()->SetLocalPosition({100 - 270, 860 - 480, 0});
    green->SetColor(Color(0, 1, 0, 1));
    // Kept alive across scene loads, as the session's own views are.
    auto* keptObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Kept");
    keptObject->AddComponent<Engine::Canvas>();
    Engine::GameObject::DontDestroyOnLoad(keptObject);
    Step();
    ImageAt("Blue", {440, 100}, {100, 100}, keptObject->GetTransform())->SetColor(Color(0, 0, 1, 1));

    const Pixels shot = Shoot();
    EXPECT_EQ(shot.At(370, 380), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(shot.At(270, 480), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(shot.At(100, 100), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(shot.At(440, 860), (std::array<int, 3>{0, 0, 255}));
}

// A world canvas of the given order and colour, 2 units wide, centred at x.
Engine::Canvas* WorldCanvasAt(const char* name, float x, int order, Color color, Engine::Camera* camera) {
    auto* labelObject = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
    auto* label = labelObject->AddComponent<Engine::Canvas>();
    label->SetRenderMode(Engine::RenderMode::WorldSpace);
    label->SetWorldCamera(camera);
    label->SetSortingOrder(order);
    auto* labelRect = static_cast<Engine::RectTransform*>(labelObject->GetTransform());
    labelRect->SetSizeDelta({200, 200});
    labelRect->SetLocalScale({0.01f, 0.01f, 0.01f});
    labelRect->SetPosition({x, 0, 0});
    labelObject->AddComponent<Engine::Image>()->SetColor(color);
    return label;
}

// The floor's sprites sort high among themselves, the map's world labels below the screens' orders; a
// world canvas on a canvas layer above the popup's (the tutorial's hand) is drawn over it.
TEST_F(RendererTest, AScreenDrawnByACameraCoversThatCamerasSpritesAndSortsWithItsWorldCanvases) {
    Engine::GameObject::Find("Background")->SetActive(false);
    Engine::Camera* camera = MainCamera();
    auto* spriteObject = Engine::GameObject::Create("Badge");
    spriteObject->GetTransform()->SetLocalScale({2, 2, 1});
    auto* sprite = spriteObject->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite("White");
    sprite->SetColor(Color(1, 0, 0, 1));
    sprite->SetSortingOrder(50);
    WorldCanvasAt("Label", 2, -20, Color(0, 0, 1, 1), camera);
    WorldCanvasAt("Hand", -2, 3, Color(1, 1, 0, 1), camera);
    // A popup on a screen bound to the same camera, at order 2, over the middle of all three.
    auto* screenObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Screen");
    auto* screen = screenObject->AddComponent<Engine::Canvas>();
    screen->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    screen->SetWorldCamera(camera);
    screen->SetPlaneDistance(1);
    screen->SetSortingOrder(2);
    Step();
    auto* popup = ImageAt("Popup", {0, 0}, {500, 150}, screenObject->GetTransform());
    popup->GetTransform()->SetLocalPosition({-270 + 250 + 20, -480 + 480, 0});
    popup->SetColor(Color(0, 1, 0, 1));

    const Pixels shot = Shoot();
    EXPECT_EQ(shot.At(250, 480), (std::array<int, 3>{0, 255, 0})) << "the sprite drew over the popup";
    EXPECT_EQ(shot.At(450, 480), (std::array<int, 3>{0, 255, 0})) << "the world label drew over the popup";
    EXPECT_EQ(shot.At(80, 480), (std::array<int, 3>{255, 255, 0})) << "the hand is drawn under the popup";
    EXPECT_EQ(shot.At(350, 390), (std::array<int, 3>{255, 0, 0})) << "the sprite outside the popup";
    EXPECT_EQ(shot.At(530, 480), (std::array<int, 3>{0, 0, 255})) << "the world label outside the popup";
    EXPECT_EQ(shot.At(80, 390), (std::array<int, 3>{255, 255, 0})) << "the hand outside the popup";
}

TEST_F(RendererTest, UnknownSpriteDrawsAGreyRectangleAndTextDrawsInsideItsRectangle) {
    ImageAt("Unknown", {100, 860}, {100, 100})->SetSprite("NoSuchSprite");
    auto* label = Rect("Label", {400, 480}, {200, 80})->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText("<b><color=#00FF00>WWWW</color></b>");
    label->SetFontSize(40);
    const Pixels shot = Shoot();
    EXPECT_EQ(shot.At(55, 55), (std::array<int, 3>{128, 128, 128}));
    int green = 0, outside = 0;
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x) {
            const auto p = shot.At(x, y);
            if (p[1] > 200 && p[0] < 50) {
                const bool inRect = x >= 300 && x < 500 && y >= 440 && y < 520;
                (inRect ? green : outside)++;
            }
        }
    EXPECT_GT(green, 50);
    EXPECT_EQ(outside, 0);
}

TEST(RichTextTest, ParsesStyleTagsAndDropsOthers) {
    const auto runs = Engine::Render::SoftwareRenderer::ParseRichText(
        "a<b>b</b><color=#FF000080>c</color><size=50%>d</size><i>e</i>\nf", 20);
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_TRUE(runs[1].bold);
    EXPECT_TRUE(runs[2].hasColor);
    EXPECT_NEAR(runs[2].color.a, 128 / 255.0f, 1e-3);
    EXPECT_FLOAT_EQ(runs[3].size, 10);
    EXPECT_EQ(runs[4].text, "e");
    EXPECT_TRUE(runs[5].lineBreak);
    EXPECT_EQ(runs[6].text, "f");
}

TEST(RichTextTest, VisibleCharacterLimitSkipsTags) {
    const std::string rich = "H<b>\xc3\xa4</b>l<color=#FF0000>lo</color>\nab";
    EXPECT_EQ(Engine::Text::VisibleLength(rich), 8);
    struct Case {
        int limit;
        std::string shown;
    };
    for (const Case& c : {Case{0, ""}, Case{2, "H\xc3\xa4"}, Case{4, "H\xc3\xa4ll"}, Case{5, "H\xc3\xa4llo"},
                          Case{6, "H\xc3\xa4llo|"}, Case{7, "H\xc3\xa4llo|a"}, Case{99, "H\xc3\xa4llo|ab"}}) {
        auto runs = Engine::Render::SoftwareRenderer::ParseRichText(rich, 20);
        Engine::Render::SoftwareRenderer::KeepVisibleCharacters(runs, c.limit);
        std::string shown;
        for (const auto& run : runs)
            shown += run.text + (run.lineBreak ? "|" : "");
        EXPECT_EQ(shown, c.shown) << "limit " << c.limit;
    }
}

class DesktopWindowTest : public EngineTesting::UITest {
protected:
    void TearDown() override {
        Engine::Application::Reset();
        UITest::TearDown();
    }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    Engine::Render::DesktopWindow window{VELMORA_RESOURCES_DIR};
};

TEST_F(DesktopWindowTest, LeftMouseButtonIsFingerZeroWithTheScreenOriginAtTheBottom) {
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60));
    ASSERT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.x, 100);
    EXPECT_FLOAT_EQ(Engine::Input::GetTouch(0).position.y, 900);
    Step();
    window.Handle(Mouse(SDL_MOUSEMOTION, 120, 60));
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Moved);
    Step();
    window.Handle(Mouse(SDL_MOUSEBUTTONUP, 120, 60));
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Ended);
}

TEST_F(DesktopWindowTest, EscapeIsTheBackKey) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    window.Handle(key);
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::Escape));
}

TEST_F(DesktopWindowTest, FocusLossPausesAndCancelsAHeldPressAndCloseQuits) {
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Step();
    window.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(Engine::Application::IsPaused());
    EXPECT_EQ(Engine::Input::GetTouch(0).phase, Engine::TouchPhase::Canceled);
    window.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(Engine::Application::IsPaused());
    window.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Engine::Application::IsPaused());
    window.Handle(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
}

TEST_F(DesktopWindowTest, OpensOnTheDummyVideoDriverAndDrawsInTheRenderPhase) {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(window.Open(300, 400));
    EXPECT_EQ(Engine::Screen::width(), 300);
    EXPECT_EQ(Engine::Screen::height(), 400);
    ImageAt("Red", {150, 200}, {100, 100})->SetColor(Color(1, 0, 0, 1));
    Step(2);
    EXPECT_TRUE(window.IsOpen());
}

// The box of the pixels brighter than the black background, x and y from the top-left.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
Ink InkIn(const Pixels& shot, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (shot.At(x, y)[0] > 128) {
                ink.left = std::min(ink.left, x);
                ink.top = std::min(ink.top, y);
                ink.right = std::max(ink.right, x + 1);
                ink.bottom = std::max(ink.bottom, y + 1);
            }
    return ink;
}

TEST_F(RendererTest, TextSitsInItsRectangleAsItsAlignmentSays) {
    using H = Engine::HorizontalAlignment;
    using V = Engine::VerticalAlignment;
    struct Case {
        H h;
        V v;
        float expectedX, expectedY;  // where the ink's centre falls, as fractions of the rectangle
    };
    const std::vector<Case> cases = {
        {H::Left, V::Top, 0.1f, 0.2f},
        {H::Center, V::Middle, 0.5f, 0.5f},
        {H::Right, V::Bottom, 0.9f, 0.8f},
        {H::Center, V::Top, 0.5f, 0.2f},
    };
    // The rectangle covers pixels 170..370 across and 430..530 down.
    auto* text = Rect("Label", {270, 480}, {200, 100})->GetGameObject()->AddComponent<Engine::Text>();
    text->SetText("88");
    text->SetFontSize(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        text->SetAlignment(c.h, c.v);
        const Ink ink = InkIn(Shoot(), 160, 420, 380, 540);
        ASSERT_GT(ink.Width(), 0);
        EXPECT_NEAR((ink.left + ink.right) / 2.0f, 170 + 200 * c.expectedX, 200 * 0.1f + 2);
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0f, 430 + 100 * c.expectedY, 100 * 0.2f + 2);
        EXPECT_GE(ink.left, 170);
        EXPECT_LE(ink.right, 370);
    }
}

TEST_F(RendererTest, TextWrapsAtWordsOrNotAndAutoSizesWithinItsRange) {
    auto* text = Rect("Label", {270, 480}, {200, 100})->GetGameObject()->AddComponent<Engine::Text>();
    text->SetText("wide words here");
    text->SetFontSize(30);
    const Ink wrapped = InkIn(Shoot(), 0, 0, 540, 960);
    text->SetWordWrapping(false);
    text->SetOverflow(Engine::TextOverflow::Overflow);
    const Ink oneLine = InkIn(Shoot(), 0, 0, 540, 960);
    EXPECT_GT(wrapped.Height(), oneLine.Height() * 1.5f);
    EXPECT_GT(oneLine.Width(), 200);

    text->SetText("8");
    text->SetWordWrapping(true);
    text->SetOverflow(Engine::TextOverflow::Truncate);
    text->SetAutoSizing(true);
    text->SetFontSizeRange(10, 500);
    const Ink grown = InkIn(Shoot(), 0, 0, 540, 960);
    EXPECT_GT(grown.Height(), 60);
    EXPECT_LE(grown.Height(), 100);
    text->SetFontSizeRange(10, 12);
    EXPECT_LT(InkIn(Shoot(), 0, 0, 540, 960).Height(), 14);
}

}  // namespace
