/*
 * Starts the whole game, captures a frame and compares its pixels with what the scene's own
 * objects say should be there. Boxes come from rect transforms or from world sprites seen through
 * a camera, both turned into pixels counted from the top-left, and are then sampled for exact
 * colours or scanned for variety. The map tests share a loading helper and a list of drawn things,
 * which one test expects as shaded glyphs and the other, without a font, as flat shapes. One test
 * captures nothing and compares sprite names with the style sheet.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/session/GameSession.h"
#include "common/stage/IStageManagerModel.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/bot/AppProcessTest.h"

namespace {

namespace fs = std::filesystem;

using Shot = Testing::Frame;

// Splits a 0xRRGGBB number into its channels, in the form that a frame's pixels are compared in:
// 0x7EC8E3 gives 126, 200, 227.
std::array<int, 3> Rgb(unsigned hex) {
    return {static_cast<int>(hex >> 16 & 0xFF), static_cast<int>(hex >> 8 & 0xFF),
            static_cast<int>(hex & 0xFF)};
}

// The screen rectangle of a UI element, in pixels from the top-left.
struct PixelBox {
    // The pixel loops treat right and bottom as exclusive, so right minus left is the width in
    // pixels.
    int left, top, right, bottom;
    int CenterX() const { return (left + right) / 2; }
    int CenterY() const { return (top + bottom) / 2; }
};

class FrontEndScreenshotTest : public AppProcessTest {
protected:
    Shot Render() {
        Shot shot = Testing::CaptureFrame(folder.Path());
        // The check is non-fatal because this function returns a value, which the fatal kind does
        // not allow.
        EXPECT_TRUE(shot);
        return shot;
    }
    // Where the element's rect transform puts it on the screen: as it stands on an overlay canvas, or
    // seen through the camera that draws its canvas.
    static PixelBox BoxOf(const std::string& path, int screenHeight, const Engine::Camera* camera = nullptr) {
        Engine::Transform* transform = nullptr;
        std::size_t begin = 0;
        // Walks the path one name at a time: the first is looked up among the game objects, each
        // later one below the transform found so far. For A/B the first round takes A and moves
        // begin to 2; the second finds no slash, takes B up to the end and moves begin to 4, past
        // the size of 3, which ends the loop.
        while (begin <= path.size()) {
            const std::size_t end = std::min(path.find('/', begin), path.size());
            const std::string name = path.substr(begin, end - begin);
            if (transform == nullptr) {
                auto* root = Engine::GameObject::Find(name);
                transform = root ? root->GetTransform() : nullptr;
            } else {
                transform = transform->Find(name);
            }
            if (transform == nullptr)
                break;
            begin = end + 1;
        }
        EXPECT_NE(transform, nullptr) << path;
        if (transform == nullptr)
            return {0, 0, 0, 0};
        auto* rect = dynamic_cast<Engine::RectTransform*>(transform);
        auto corners = rect->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
        if (camera != nullptr)
            for (auto& corner : corners)
                corner = camera->WorldToScreenPoint(corner);
        // Screen y grows upwards while image rows grow downwards, so y is subtracted from the
        // height and the corners swap roles: in a 960 pixel high shot, a top corner at y 900
        // becomes row 60.
        return {static_cast<int>(corners[0].x), screenHeight - static_cast<int>(corners[1].y),
                static_cast<int>(corners[2].x), screenHeight - static_cast<int>(corners[0].y)};
    }
    // Stops at the first pixel of another colour; an empty box yields false.
    static bool AnyPixelDiffers(const Shot& shot, const PixelBox& box, std::array<int, 3> from) {
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x)
                if (shot.At(x, y) != from)
                    return true;
        return false;
    }
};

TEST_F(FrontEndScreenshotTest, TheLoadingScreenShowsItsBackgroundLogoAndVersionWhereTheirRectsSay) {
    StartProcess();
    ASSERT_TRUE(StepUntil([] { return Engine::GameObject::Find("LoadingScene") != nullptr; }, 600));
    // The condition is never true, so this steps the full three frames; its result says nothing
    // and is ignored.
    StepUntil([] { return false; }, 3);

    const Shot shot = Render();
    // The fixed sample points below assume this exact size, so a different one ends the test here.
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    const auto background = Rgb(0x7EC8E3);
    EXPECT_EQ(shot.At(10, 200), background);
    EXPECT_EQ(shot.At(530, 950), background);

    const PixelBox logo = BoxOf("LoadingScene/LoadingCanvas/Logo", shot.height);
    EXPECT_EQ(logo.right - logo.left, 360);
    EXPECT_EQ(logo.bottom - logo.top, 200);
    // The logo's fill, away from its rounded corners and from its centred label.
    EXPECT_EQ(shot.At(logo.left + 20, logo.CenterY()), Rgb(0xE8A33D));
    // Four pixels outside the left and top edges must already be background, which ties the drawn
    // logo to its rect and not just to its size.
    EXPECT_EQ(shot.At(logo.left - 4, logo.CenterY()), background);
    EXPECT_EQ(shot.At(logo.CenterX(), logo.top - 4), background);

    const PixelBox version = BoxOf("LoadingScene/LoadingCanvas/Version", shot.height);
    // The label must start within the bottom 60 pixels, so below row 900 of 960.
    EXPECT_GT(version.top, shot.height - 60);
    EXPECT_TRUE(AnyPixelDiffers(shot, version, background)) << "the version label draws no text";
    const PixelBox meta = BoxOf("LoadingScene/LoadingCanvas/Meta", shot.height);
    EXPECT_FALSE(AnyPixelDiffers(shot, meta, background)) << "the hidden label is drawn";
}

TEST_F(FrontEndScreenshotTest, TheBlackFadeCoversTheGameAfterLoadingThenLiftsOffTheHud) {
    StartProcess();
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    const Shot covered = Render();
    // The HUD is seen through the camera its canvas is bound to: the saga map's while the map is open.
    const Engine::Camera* hudCamera = Engine::GameObject::Find("GameSession")
                                          ->GetTransform()
                                          ->Find("PersistentUI")
                                          ->GetComponent<Engine::Canvas>()
                                          ->RootCanvas()
                                          ->EventCamera();
    // The box is taken once while the screen is black and used again after the fade, so only the
    // colour at that point can differ between the two shots.
    const PixelBox topBar = BoxOf("GameSession/PersistentUI/TopBar", covered.height, hudCamera);
    ASSERT_GT(topBar.right - topBar.left, 0);
    EXPECT_EQ(covered.At(topBar.CenterX() - 100, topBar.CenterY()), Rgb(0x000000));
    EXPECT_EQ(covered.At(270, 480), Rgb(0x000000));

    // Half a second of delay and the fade-out clip later, the HUD shows.
    StepUntil([] { return false; }, 60);
    const Shot lifted = Render();
    EXPECT_EQ(lifted.At(topBar.CenterX() - 100, topBar.CenterY()), Rgb(0x5B3A29));
}

// Every sprite a view names must have a drawn style, or the player sees a grey box: the running game's
// objects (kept-alive ones included) and every registered template are checked.
TEST_F(FrontEndScreenshotTest, EverySpriteTheGameShowsHasAStyle) {
    StartProcess();
    ASSERT_TRUE(StepUntil(Loaded, 2000));
    // All templates go under one root object, which lets the scan of scene roots below reach them
    // along with the running game's objects.
    auto* templates = Engine::GameObject::Create("Templates");
    for (const std::string& path : Engine::Resources::PrefabPaths())
        Engine::Resources::Instantiate(path, templates->GetTransform());

    const auto styles =
        nlohmann::json::parse(Testing::ReadFile(fs::path(VELMORA_RESOURCES_DIR) / "Sprites/styles.json"));
    std::vector<Engine::Scene*> scenes = Engine::SceneManager::LoadedScenes();
    // Kept-alive objects live in a scene of their own, which is added by hand to the loaded ones.
    scenes.push_back(Engine::SceneManager::DontDestroyOnLoadScene());
    // A set lists each missing name once, however many views use it.
    std::set<std::string> missing;
    int named = 0;
    auto check = [&](const std::string& sprite) {
        // An empty name is neither counted nor looked up.
        if (sprite.empty())
            return;
        ++named;
        if (!styles.contains(sprite))
            missing.insert(sprite);
    };
    for (Engine::Scene* scene : scenes) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            for (auto* image : root->GetComponentsInChildren<Engine::Image>(true))
                check(image->Sprite());
            for (auto* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>(true))
                check(sprite->Sprite());
        }
    }
    // Without this floor, a scan that found no views at all would pass with nothing missing.
    EXPECT_GT(named, 20);
    EXPECT_TRUE(missing.empty()) << "sprites without a style: " << ::testing::PrintToString(missing);
}

// Pixels of a box that hold the colour, and how many colours it holds: a glyph is shaded, a shape flat.
struct BoxColours {
    int distinct = 0;
    bool holds = false;
};
// The box is cut to the frame before reading, so one that reaches past an edge is counted only
// where it is visible, and one wholly outside gives zero colours.
BoxColours ColoursIn(const Shot& shot, const PixelBox& box, std::array<int, 3> colour) {
    std::set<std::array<int, 3>> seen;
    BoxColours found;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, shot.height); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, shot.width); ++x) {
            seen.insert(shot.At(x, y));
            found.holds = found.holds || shot.At(x, y) == colour;
        }
    found.distinct = static_cast<int>(seen.size());
    return found;
}

// The screen box of a world sprite one unit square, seen through the camera.
PixelBox SpriteBox(const Engine::SpriteRenderer& sprite, int screenHeight) {
    const Engine::Transform* t = sprite.GetTransform();
    // The sprite spans one unit before scaling, so half its world scale is the distance from its
    // centre to each side.
    const Engine::Vector3 half = t->LossyScale() * 0.5f;
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::Vector3 a =
        camera->WorldToScreenPoint(t->Position() - t->Right() * half.x - t->Up() * half.y);
    const Engine::Vector3 b =
        camera->WorldToScreenPoint(t->Position() + t->Right() * half.x + t->Up() * half.y);
    // Rotation or a negative scale can swap the two projected corners, so the smaller and larger
    // values are picked again. Corner heights of 300 and 340 in a 960 pixel high shot give top 620
    // and bottom 660.
    return {static_cast<int>(std::min(a.x, b.x)), screenHeight - static_cast<int>(std::max(a.y, b.y)),
            static_cast<int>(std::max(a.x, b.x)), screenHeight - static_cast<int>(std::min(a.y, b.y))};
}

// Matches the sprite's name, not the object's, and returns the first hit in scene and hierarchy
// order, or null.
const Engine::SpriteRenderer* FirstSprite(const std::string& name) {
    for (Engine::Scene* scene : Engine::SceneManager::LoadedScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            for (auto* sprite : root->GetComponentsInChildren<Engine::SpriteRenderer>())
                if (sprite->Sprite() == name)
                    return sprite;
    return nullptr;
}

class MapScreenshotTest : public FrontEndScreenshotTest {
protected:
    // The map after loading, with the fade lifted and the first stage under way.
    void LoadTheMap() {
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        StepUntil([] { return false; }, 60);
        // The HUD shows a running stage.
        IStageManagerModel* stages = GameSession::Current()->StageManager();
        ASSERT_NE(stages, nullptr);
        // The stage is started by hand, since the goal icon and count read by the tests belong to
        // the stage progress.
        stages->StartStage();
        ASSERT_TRUE(stages->IsRunning());
        StepUntil([] { return false; }, 60);
    }
    // The colour is the fill used when a thing is drawn as a flat shape: the fontless test wants
    // it in the box, the glyph test wants it gone from the penguin's.
    struct Drawn {
        const char* what;
        PixelBox box;
        std::array<int, 3> shapeColour;
    };
    std::vector<Drawn> Sprites(int screenHeight) {
        const auto* waiter = FirstSprite("MapWaiter");
        // The tables show only once a stage gives them seats; the bin stands there from the start.
        const auto* trash = FirstSprite("MapTrash");
        EXPECT_NE(waiter, nullptr);
        EXPECT_NE(trash, nullptr);
        // The two checks above have already recorded the failure; returning an empty list avoids
        // dereferencing null.
        if (waiter == nullptr || trash == nullptr)
            return {};
        return {
            {"the penguin", SpriteBox(*waiter, screenHeight), Rgb(0x263238)},
            {"the bin", SpriteBox(*trash, screenHeight), Rgb(0x616161)},
            {"the goal icon",
             BoxOf("MapUIView/ScreenContent/StageProgress/GoalIcon", screenHeight, Engine::Camera::main()),
             Rgb(0xF4E9D8)}};
    }
};

TEST_F(MapScreenshotTest, ThePenguinBinAndGoalIconAreGlyphsAndTheGoalCountIsCentredInItsBox) {
    LoadTheMap();
    const Shot shot = Render();
    ASSERT_TRUE(shot);
    for (const Drawn& sprite : Sprites(shot.height)) {
        SCOPED_TRACE(sprite.what);
        ASSERT_GT(sprite.box.right - sprite.box.left, 8);
        // A flat shape adds few colours to a box, while the smoothed edges and shading of a glyph
        // add many, so the count tells them apart.
        EXPECT_GT(ColoursIn(shot, sprite.box, sprite.shapeColour).distinct, 24)
            << "drawn flat, not as a glyph";
    }
    // The penguin is the first entry of the list, so front is its box.
    EXPECT_FALSE(ColoursIn(shot, Sprites(shot.height).front().box, Rgb(0x263238)).holds);

    // The digits' ink (light on the dark box) is centred in the goal count's rectangle.
    const PixelBox money =
        BoxOf("MapUIView/ScreenContent/StageProgress/GoalProgress", shot.height, Engine::Camera::main());
    // Starts inside out, so the first light pixel sets all four sides. For a box of 100, 50, 200,
    // 80 it starts as 200, 80, 100, 50, and a light pixel at 120, 60 makes it 120, 60, 121, 61.
    PixelBox ink{money.right, money.bottom, money.left, money.top};
    for (int y = money.top; y < money.bottom; ++y)
        for (int x = money.left; x < money.right; ++x) {
            const auto p = shot.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
        }
    // If no light pixel was seen, the bounds are still inside out and left is not below right.
    ASSERT_LT(ink.left, ink.right) << "the counter draws no digits";
    EXPECT_NEAR(ink.CenterX(), money.CenterX(), 3);
    EXPECT_NEAR(ink.CenterY(), money.CenterY(), 5);
}

TEST_F(MapScreenshotTest, WithoutTheGlyphFontSpritesAreDrawnAsShapesWithOneWarning) {
    LoadTheMap();
    // Cleared after loading, so the count at the end covers this capture alone.
    logs.clear();
    // A font path that does not exist forces the fallback to shapes.
    const Shot shot = Testing::CaptureFrame(folder.Path(), folder.Path() / "missing-font.ttf");
    ASSERT_TRUE(shot);
    for (const Drawn& sprite : Sprites(shot.height)) {
        SCOPED_TRACE(sprite.what);
        EXPECT_TRUE(ColoursIn(shot, sprite.box, sprite.shapeColour).holds) << "its shape is not drawn";
    }
    // Several sprites are drawn in the frame, yet the warning must appear exactly once and not
    // once per sprite.
    EXPECT_EQ(std::count_if(
                  logs.begin(), logs.end(),
                  [](const std::string& m) { return m.find("Glyph font not loaded") != std::string::npos; }),
              1);
}

}  // namespace
