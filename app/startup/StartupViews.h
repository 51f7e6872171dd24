#pragma once

class LoadingScene;
namespace Quorvane::SplashScreen {
class SplashScreen;
}
namespace Engine {
class Transform;
}

/// The content of the splash and loading scenes: a full-screen background, the game's logo and the
/// version label, on a canvas drawn above the black fade so the player sees the loading screen while
/// the session is built behind it.
namespace StartupViews {

/// Builds the splash's canvas under `parent` and hands its version label to the splash.
void BuildSplash(Quorvane::SplashScreen::SplashScreen& splash, Engine::Transform* parent);
/// Builds the loading screen's canvas under `parent` and hands its two labels to the loading scene.
void BuildLoading(LoadingScene& loading, Engine::Transform* parent);

}  // namespace StartupViews
