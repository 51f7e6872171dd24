#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/render/ColorUtility.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/ScreenshotRenderer.h"
#include "engine/render/SdlLibrary.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/FrameCapture.h"
#include "engine/tests/UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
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

// An overlay that paints a green square at the top left of whatever frame it is drawn over.
class SquareOverlay final : public Engine::Render::IWindowOverlay {
public:
    bool HandleEvent(const SDL_Event&) override { return false; }
    void Draw(SDL_Surface& surface) override {
        ++draws;
        SDL_Rect square{10, 10, 40, 40};
        Engine::Render::Sdl().SDL_FillRect(&surface, &square, 0xFF00FF00u);
    }
    int draws = 0;
};

TEST_F(RendererTest, AScreenshotShowsTheOverlayOverTheGameAsTheWindowDoes) {
    SquareOverlay overlay;
    Engine::Render::DesktopWindow::SetOverlay(&overlay);
    const Pixels with = Shoot();
    Engine::Render::DesktopWindow::SetOverlay(nullptr);
    EXPECT_EQ(overlay.draws, 1);
    EXPECT_EQ(with.At(30, 30), (std::array<int, 3>{0, 255, 0}))
        << "the overlay is missing from the screenshot";
    EXPECT_EQ(with.At(100, 100), (std::array<int, 3>{0, 0, 0})) << "the overlay covers more than it drew";
    const Pixels without = Shoot();
    EXPECT_EQ(without.At(30, 30), (std::array<int, 3>{0, 0, 0}));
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

// One renderer kept over many frames, drawing into a screen-sized surface, as the window's does.
class KeptRendererTest : public RendererTest {
protected:
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    void Draw() {
        Step();
        renderer.Draw(target.get());
    }
    // Whether some pixel of the rows and columns is not black.
    bool InkIn(int left, int right, int top, int bottom) const {
        for (int y = top; y < bottom; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) +
                                                              y * target->pitch);
            for (int x = left; x < right; ++x)
                if ((row[x] & 0xFFFFFFu) != 0)
                    return true;
        }
        return false;
    }

    Engine::Render::SoftwareRenderer renderer{VELMORA_RESOURCES_DIR};
    Surface target{
        Engine::Render::Sdl().SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888),
        Engine::Render::Sdl().SDL_FreeSurface};
};

// A glyph is scaled to the size it is drawn at. Far larger than the screen, or far off it, that size would
// cost hundreds of megabytes for what is seen of it; what the player sees stays the same.
TEST_F(KeptRendererTest, AGlyphLargerThanTheScreenShowsWhereItIsSeenAndIsNotKeptAtItsFullSize) {
    auto* heart = ImageAt("Heart", {270, 480}, {100, 100});
    heart->SetSprite("HeartBlank");
    struct Case {
        Vector2 centre, size;
        float fill;
        bool leftShown, rightShown;
    };
    for (const Case c :
         {Case{{270, 480}, {8000, 8000}, 1.0f, true, true}, Case{{270, 480}, {8000, 8000}, 0.5f, true, false},
          Case{{30000, -40000}, {8000, 8000}, 1.0f, false, false}}) {
        auto* rect = static_cast<Engine::RectTransform*>(heart->GetTransform());
        rect->SetPosition({c.centre.x, c.centre.y, 0});
        rect->SetSizeDelta(c.size);
        heart->SetFillAmount(c.fill);
        Draw();
        // The middle of a heart this large covers the screen's middle; a meter half full shows up to the
        // rectangle's middle, the screen's centre line.
        EXPECT_EQ(InkIn(200, 260, 400, 560), c.leftShown) << c.centre.x << " fill " << c.fill;
        EXPECT_EQ(InkIn(280, 340, 400, 560), c.rightShown) << c.centre.x << " fill " << c.fill;
        // Drawn at full size, this one glyph alone would keep 8000 × 8000 × 4 bytes.
        EXPECT_LT(renderer.CachedBytes(), 4u << 20) << c.centre.x << " fill " << c.fill;
    }
}

// A glyph that pops in or pulses passes through a new size each frame; the sizes it left are not all kept.
TEST_F(KeptRendererTest, AGlyphDrawnAtEverGrowingSizesKeepsABoundedCache) {
    auto* heart = ImageAt("Heart", {270, 480}, {100, 100});
    heart->SetSprite("HeartBlank");
    auto* rect = static_cast<Engine::RectTransform*>(heart->GetTransform());
    for (int side = 200; side < 520; side += 2) {
        rect->SetSizeDelta({static_cast<float>(side), static_cast<float>(side)});
        Draw();
    }
    EXPECT_TRUE(InkIn(260, 280, 470, 490));
    // 160 sizes of about 0.6 MB each would be kept otherwise.
    EXPECT_LT(renderer.CachedBytes(), 8u << 20);
}

// Every glyph the game has, shown once each (a long play passes through most screens): the font's full
// pictures of those not being scaled are let go, the sizes they are drawn at kept.
TEST_F(KeptRendererTest, EveryGlyphShownOnceKeepsABoundedCacheAndStillShows) {
    std::ifstream file(std::filesystem::path(VELMORA_RESOURCES_DIR) / "Sprites" / "styles.json");
    const auto styles = nlohmann::json::parse(file);
    auto* icon = ImageAt("Icon", {270, 480}, {40, 40});
    int glyphs = 0;
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, style] : styles.items()) {
            if (!style.contains("glyph") || style.value("overShape", false))
                continue;
            icon->SetSprite(name);
            Draw();
            ++glyphs;
            ASSERT_TRUE(InkIn(250, 290, 460, 500)) << name << " in round " << round;
        }
    ASSERT_GT(glyphs, 100);
    // Each font picture is about 70 kB; a glyph at this size 6 kB.
    EXPECT_LT(renderer.CachedBytes(), 3u << 20);
}

// Texts drawn at many sizes (the saga map's nodes are drawn at dozens, and fitting a text tries a size
// after another) share one font of each weight: one font per size holds its own face and shaping tables.
TEST_F(KeptRendererTest, TextsAtManySizesShareOneFontOfEachWeight) {
    auto* label = Rect("Label", {270, 480}, {400, 100})->GetGameObject()->AddComponent<Engine::Text>();
    auto* fitted = Rect("Fitted", {270, 200}, {300, 80})->GetGameObject()->AddComponent<Engine::Text>();
    fitted->SetText("<b>Play</b> now");
    fitted->SetAutoSizing(true);
    fitted->SetFontSizeRange(10, 200);
    for (int size = 10; size < 70; ++size) {
        label->SetText(size % 2 == 0 ? "Served" : "<b>Served</b>");
        label->SetFontSize(static_cast<float>(size));
        Draw();
        ASSERT_TRUE(InkIn(70, 470, 430, 530)) << "size " << size;
        ASSERT_TRUE(InkIn(120, 420, 720, 800)) << "size " << size;
    }
    EXPECT_LE(renderer.OpenFontCount(), 2u);
}

// Words are measured to be laid out and rendered only when drawn where they are seen: a text off the
// screen, and the sizes an auto-sized text tries before the one it is drawn at, cost no pictures.
TEST_F(KeptRendererTest, OnlyTheWordsDrawnOnTheScreenAreRendered) {
    auto* label = Rect("Label", {270, 480}, {400, 120})->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText("Tap the table to seat them");
    label->SetWordWrapping(true);
    label->SetFontSize(60);
    Draw();
    ASSERT_TRUE(InkIn(70, 470, 420, 540));
    const std::size_t atTheLargest = renderer.CachedBytes();
    ASSERT_GT(atTheLargest, 0u);

    Engine::Render::SoftwareRenderer fitting{VELMORA_RESOURCES_DIR};
    label->SetAutoSizing(true);
    label->SetFontSizeRange(10, 60);
    Step();
    fitting.Draw(target.get());
    ASSERT_TRUE(InkIn(70, 470, 420, 540));
    // Trying every size from 10 up would render the words at each.
    EXPECT_LE(fitting.CachedBytes(), atTheLargest);

    Engine::Render::SoftwareRenderer offScreen{VELMORA_RESOURCES_DIR};
    static_cast<Engine::RectTransform*>(label->GetTransform())->SetPosition({270, 5000, 0});
    Step();
    offScreen.Draw(target.get());
    EXPECT_FALSE(InkIn(0, 540, 0, 960));
    EXPECT_EQ(offScreen.CachedBytes(), 0u);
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

TEST(RichTextTest, ASpriteTagIsAnInlineIconCountedAsOneCharacter) {
    struct Case {
        std::string tag;
        std::string sprite;  // empty: not an icon, the tag is dropped
    };
    for (const Case& c : {Case{"<sprite name=Hard>", "Hard"}, Case{"<sprite name=\"Soft0\">", "Soft0"},
                          Case{"<sprite name='Energy'>", "Energy"}, Case{"<sprite=\"Star\">", "Star"},
                          Case{"<sprite name=Coin tint=1>", "Coin"}, Case{"<sprite>", ""},
                          Case{"<sprite index=3>", ""}, Case{"<spritely>", ""}}) {
        SCOPED_TRACE(c.tag);
        const std::string rich = "<b>5</b> " + c.tag + "!";
        const auto runs = Engine::Render::SoftwareRenderer::ParseRichText(rich, 20);
        std::string icons, text;
        for (const auto& run : runs) {
            icons += run.sprite;
            text += run.text;
        }
        EXPECT_EQ(icons, c.sprite);
        EXPECT_EQ(text, "5 !");
        EXPECT_EQ(Engine::Text::VisibleLength(rich), c.sprite.empty() ? 3 : 4);
    }
    // Typing out "5 <icon>!" shows the icon as its third character.
    for (const auto& [limit, icon, bang] :
         {std::tuple{2, false, false}, std::tuple{3, true, false}, std::tuple{4, true, true}}) {
        auto runs = Engine::Render::SoftwareRenderer::ParseRichText("5 <sprite name=Hard>!", 20);
        Engine::Render::SoftwareRenderer::KeepVisibleCharacters(runs, limit);
        bool sawIcon = false, sawBang = false;
        for (const auto& run : runs) {
            sawIcon |= run.sprite == "Hard";
            sawBang |= run.text.find('!') != std::string::npos;
        }
        EXPECT_EQ(sawIcon, icon) << "limit " << limit;
        EXPECT_EQ(sawBang, bang) << "limit " << limit;
    }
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

TEST_F(RendererTest, ALinkIsHitOverTheWidthItsTextIsDrawnAtNeitherShorterNorLonger) {
    // The renderer of the window measures the texts while it lives.
    const Engine::Render::SoftwareRenderer window(VELMORA_RESOURCES_DIR);
    auto* text = Rect("Label", {270, 480}, {500, 60})->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(40);
    text->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    text->SetWordWrapping(false);
    // Wide letters run past half the size each, narrow ones stop well short of it.
    for (const char* word : {"WWWWWW", "iiiiii"}) {
        SCOPED_TRACE(word);
        text->SetText(std::string("<link=\"w\">") + word + "</link>");
        const Ink ink = InkIn(Shoot(), 0, 400, 540, 560);
        ASSERT_GT(ink.Width(), 0);
        const float y = 960 - (ink.top + ink.bottom) / 2.0f;
        const auto hit = [&](float x) { return text->FindIntersectingLink({x, y, 0}, nullptr); };
        EXPECT_EQ(hit(static_cast<float>(ink.left) + 3), 0);
        EXPECT_EQ(hit(static_cast<float>(ink.right) - 3), 0) << "the drawn end of the link takes no tap";
        EXPECT_EQ(hit(static_cast<float>(ink.right) + 12), -1) << "a tap past the drawn link finds it";
    }
}

// The link's cells are laid out as the renderer lays the text out: after inline icons as wide as they
// are drawn, with a <nobr> run moved to the next line whole, and after a wrap at a word.
TEST_F(RendererTest, ALinkIsHitWhereItIsDrawnAfterInlineIconsInsideNobrAndOnAWrappedLine) {
    const Engine::Render::SoftwareRenderer window(VELMORA_RESOURCES_DIR);
    // The words around the link are blue, and unknown icons grey: the red ink is the link's alone.
    const auto words = [](const std::string& text) { return "<color=#4040FFFF>" + text + "</color>"; };
    const auto link = [](const std::string& text) { return "<link=\"w\">" + text + "</link>"; };
    const std::string icon = "<sprite name=NoSuchIcon>";
    struct Case {
        const char* name;
        float width;
        std::string text;
    };
    const Case cases[] = {
        {"plain", 500, words("Tap ") + link("here")},
        {"after inline icons", 500, words("Pay ") + icon + icon + icon + link("now")},
        {"inside nobr", 120, words("ab ") + "<nobr>" + link("1m 27s") + "</nobr>"},
        {"wrapped", 200, words("one two three ") + link("four")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* text = Rect("Label", {270, 480}, {c.width, 200})->GetGameObject()->AddComponent<Engine::Text>();
        text->SetFontSize(30);
        text->SetText(c.text);
        const Ink ink = InkIn(Shoot(), 0, 0, 540, 960);
        ASSERT_GT(ink.Width(), 0);
        const float y = 960 - (ink.top + ink.bottom) / 2.0f;
        const auto hit = [&](float x) { return text->FindIntersectingLink({x, y, 0}, nullptr); };
        EXPECT_EQ(hit(static_cast<float>(ink.left) + 3), 0) << "the drawn start of the link takes no tap";
        EXPECT_EQ(hit(static_cast<float>(ink.right) - 3), 0) << "the drawn end of the link takes no tap";
        EXPECT_EQ(hit(static_cast<float>(ink.right) + 12), -1) << "a tap past the drawn link finds it";
        EXPECT_EQ(hit(static_cast<float>(ink.left) - 12), -1) << "a tap before the drawn link finds it";
        Engine::GameObject::DestroyImmediate(text->GetGameObject());
    }
}

TEST_F(RendererTest, ATextInsideNobrTagsStaysOnOneLineAndWrapsAsAWhole) {
    // "1m 27s" is wider than the 80-pixel rectangle at 22 pixels: without the tags it breaks at its space.
    auto* text = Rect("Time", {270, 480}, {80, 100})->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(22);
    text->SetOverflow(Engine::TextOverflow::Overflow);
    text->SetText("1m 27s");
    const Ink broken = InkIn(Shoot(), 0, 0, 540, 960);
    text->SetText("<nobr>1m 27s</nobr>");
    const Ink whole = InkIn(Shoot(), 0, 0, 540, 960);
    EXPECT_GT(broken.Height(), 30) << "the plain text stays on one line";
    EXPECT_LT(whole.Height(), 24) << "the text inside the tags breaks";
    EXPECT_GT(whole.Width(), broken.Width());
    // After a word on the line, the unbreakable run moves to the next line as one piece.
    text->SetText("ab <nobr>1m 27s</nobr>");
    const Ink moved = InkIn(Shoot(), 0, 0, 540, 960);
    EXPECT_GT(moved.Height(), 30);
    EXPECT_NEAR(moved.Width(), whole.Width(), 3);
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

TEST_F(RendererTest, AnInlineIconDrawsItsSpriteInTheLineAfterTheWordsBeforeIt) {
    // An unknown sprite draws as a grey square: the icon shows where the tag stands, one line high.
    auto* text = Rect("Price", {270, 480}, {300, 60})->GetGameObject()->AddComponent<Engine::Text>();
    text->SetFontSize(30);
    text->SetAlignment(Engine::HorizontalAlignment::Left, Engine::VerticalAlignment::Middle);
    const auto greyIn = [](const Pixels& shot) {
        Ink grey;
        for (int y = 440; y < 520; ++y)
            for (int x = 100; x < 440; ++x)
                if (shot.At(x, y) == std::array<int, 3>{128, 128, 128}) {
                    grey.left = std::min(grey.left, x);
                    grey.top = std::min(grey.top, y);
                    grey.right = std::max(grey.right, x + 1);
                    grey.bottom = std::max(grey.bottom, y + 1);
                }
        return grey;
    };
    text->SetText("88 <sprite name=\"NoSuchIcon\">");
    const Pixels shot = Shoot();
    const Ink icon = greyIn(shot);
    const Ink digits = InkIn(shot, 120, 440, icon.left > 0 && icon.left < 440 ? icon.left : 440, 520);
    ASSERT_GT(icon.Width(), 0) << "no icon drawn";
    EXPECT_NEAR(icon.Width(), icon.Height(), 2) << "the icon is a square";
    EXPECT_GE(icon.Height(), 24);
    EXPECT_LE(icon.Height(), 40);
    EXPECT_GT(icon.left, digits.right) << "the icon stands after the digits";
    EXPECT_LT(icon.left, digits.right + 30);
    EXPECT_NEAR((icon.top + icon.bottom) / 2.0f, 480, 6) << "the icon sits in the line";
    text->SetText("88");
    EXPECT_EQ(greyIn(Shoot()).Width(), -(1 << 20) - 1) << "a text without the tag draws no icon";
}

TEST_F(RendererTest, ARectMaskClipsItsSubtreeAndTheTapsThatReachIt) {
    // A 200×200 view at the screen's centre; inside it a tall red card reaching 100 pixels above it, with
    // a button on its top part and a text running past the view's right edge.
    auto* view = Rect("View", {270, 480}, {200, 200});
    auto* card = ImageAt("Card", {270, 530}, {120, 300}, view);
    card->SetColor(Color(1, 0, 0, 1));
    auto* top = ImageAt("Top", {270, 630}, {120, 60}, card->GetTransform());
    top->SetColor(Color(0, 0, 1, 1));
    int clicks = 0;
    top->GetGameObject()->AddComponent<Engine::Button>()->OnClick().Add([&] { ++clicks; });
    auto* label = Rect("Label", {400, 400}, {300, 40}, view)->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText("WWWWWWWW");
    label->SetFontSize(30);
    label->SetWordWrapping(false);
    label->SetOverflow(Engine::TextOverflow::Overflow);

    const auto unmasked = Shoot();
    EXPECT_EQ(unmasked.At(270, 320), (std::array<int, 3>{0, 0, 255}));
    EXPECT_GT(InkIn(unmasked, 371, 540, 540, 600).Width(), 0);
    Tap({270, 650});
    EXPECT_EQ(clicks, 1);

    view->GetGameObject()->AddComponent<Engine::RectMask2D>();
    const auto masked = Shoot();
    // Rows from the top: the view spans 380..580, the card's top part 300..360 lies above it.
    EXPECT_EQ(masked.At(270, 340), (std::array<int, 3>{0, 0, 0})) << "the part above the view is drawn";
    EXPECT_EQ(masked.At(270, 385), (std::array<int, 3>{255, 0, 0})) << "the part inside the view is missing";
    EXPECT_EQ(InkIn(masked, 371, 540, 540, 600).Width(), -(1 << 20) - 1) << "the text runs past the view";
    EXPECT_GT(InkIn(masked, 332, 540, 370, 580).Width(), 0) << "the text inside the view is missing";
    Tap({270, 650});
    EXPECT_EQ(clicks, 1) << "a tap on the hidden part reached the button";
    top->GetTransform()->SetPosition({270, 560, 0});
    Tap({270, 560});
    EXPECT_EQ(clicks, 2) << "a tap on the shown part missed the button";
}

TEST(ColorContrastTest, PaleTextOnALightPanelIsDarkenedUntilItReadsAndOtherTextKeepsItsColour) {
    using Engine::ColorUtility;
    const Color cream(0xF4 / 255.0f, 0xE9 / 255.0f, 0xD8 / 255.0f, 1), white(1, 1, 1, 1);
    const Color lightGreen(0xBB / 255.0f, 1, 0x24 / 255.0f, 1),
        brown(0x5B / 255.0f, 0x3A / 255.0f, 0x29 / 255.0f, 1);
    EXPECT_NEAR(ColorUtility::ContrastRatio(Color(0, 0, 0, 1), white), 21, 0.01f);
    EXPECT_NEAR(ColorUtility::ContrastRatio(white, white), 1, 0.001f);
    struct Case {
        const char* what;
        Color text, panel;
        bool kept;
    };
    for (const Case& c :
         {Case{"white on cream", white, cream, false}, Case{"light green on white", lightGreen, white, false},
          Case{"black on cream", Color(0, 0, 0, 1), cream, true}, Case{"white on brown", white, brown, true},
          Case{"light green on brown", lightGreen, brown, true}}) {
        SCOPED_TRACE(c.what);
        const Color shown = ColorUtility::ReadableOn(c.text, c.panel);
        EXPECT_EQ(shown.r == c.text.r && shown.g == c.text.g && shown.b == c.text.b, c.kept);
        if (ColorUtility::Luminance(c.panel) >= ColorUtility::kLightPanel) {
            EXPECT_GE(ColorUtility::ContrastRatio(shown, c.panel), ColorUtility::kReadableContrast);
        }
        // The hue stays: the channels keep their order.
        EXPECT_EQ(shown.g >= shown.r, c.text.g >= c.text.r);
        EXPECT_FLOAT_EQ(shown.a, c.text.a);
    }
}

TEST_F(RendererTest, WhiteTextOnACreamPanelIsDrawnDarkAndOnADarkPanelStaysWhite) {
    auto* cream = ImageAt("Cream", {150, 480}, {240, 100});
    cream->SetColor(Color(0xF4 / 255.0f, 0xE9 / 255.0f, 0xD8 / 255.0f, 1));
    auto* dark = ImageAt("Dark", {400, 480}, {240, 100});
    dark->SetColor(Color(0.2f, 0.2f, 0.2f, 1));
    for (Engine::Image* panel : {cream, dark}) {
        auto* label = Rect("Label", {panel == cream ? 150.0f : 400.0f, 480}, {200, 60}, panel->GetTransform())
                          ->GetGameObject()
                          ->AddComponent<Engine::Text>();
        label->SetText("<b>1.25x</b>");
        label->SetFontSize(40);
        label->SetColor(Color(1, 1, 1, 1));
    }
    const Pixels shot = Shoot();
    // The darkest pixel on the cream panel, the brightest on the dark one.
    int darkest = 255 * 3, brightest = 0;
    for (int y = 440; y < 520; ++y) {
        for (int x = 40; x < 260; ++x) {
            const auto p = shot.At(x, y);
            darkest = std::min(darkest, p[0] + p[1] + p[2]);
        }
        for (int x = 290; x < 510; ++x) {
            const auto p = shot.At(x, y);
            brightest = std::max(brightest, p[0] + p[1] + p[2]);
        }
    }
    EXPECT_LT(darkest, 3 * 120) << "the letters on the cream panel are too pale to read";
    EXPECT_EQ(brightest, 3 * 255) << "the letters on the dark panel lost their white";
}

}  // namespace
