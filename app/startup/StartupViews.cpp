/*
 * Builds the canvases of both start-up screens from one shared layout that differs only in object
 * and image names. The labels are created empty and stored in the scene objects, which fill them
 * in later, so these builders have to run before a scene reads its labels.
 */
#include "app/startup/StartupViews.h"

#include "app/startup/LoadingScene.h"
#include "app/startup/SplashScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/ViewBuilder.h"

namespace StartupViews {
namespace {

using ViewBuilder::Centered;

// The background and logo of a start-up screen; returns the canvas's transform.
Engine::Transform* BuildScreen(const char* name, const char* background, const char* logo,
                               Engine::Transform* parent) {
    auto* canvas = ViewBuilder::MakeCanvas(name, parent, CanvasId::LoadingScreen)->GetTransform();
    ViewBuilder::MakeImage("Background", canvas, ViewBuilder::Stretch, background);
    ViewBuilder::MakeImage("Logo", canvas, Centered({0.5f, 0.6f}, {360, 200}), logo);
    return canvas;
}

Engine::Text* VersionLabel(Engine::Transform* canvas) {
    return ViewBuilder::MakeText("Version", canvas, {{0, 0}, {0, 0}, {16, 12}, {316, 42}}, "", 24);
}

}  // namespace

void BuildSplash(Quorvane::SplashScreen::SplashScreen& splash, Engine::Transform* parent) {
    auto* canvas = BuildScreen("SplashCanvas", "SplashBackground", "SplashLogo", parent);
    splash.versionLabel = VersionLabel(canvas);
}

void BuildLoading(LoadingScene& loading, Engine::Transform* parent) {
    auto* canvas = BuildScreen("LoadingCanvas", "LoadingBackground", "LoadingLogo", parent);
    loading.versionLabel = VersionLabel(canvas);
    // This label runs from 46 to 76, so it begins 4 units past the version label's upper edge of
    // 42 and both stay 30 units high.
    loading.meta = ViewBuilder::MakeText("Meta", canvas, {{0, 0}, {0, 0}, {16, 46}, {516, 76}}, "", 24);
}

}  // namespace StartupViews
