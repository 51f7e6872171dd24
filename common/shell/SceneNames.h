#pragma once

/// The names of the scenes of the application's scene chain.
struct SceneNames {
    static constexpr const char* SplashScreen = "SplashScreen";
    static constexpr const char* Loading = "Loading";
    static constexpr const char* Main = "Main";
    static constexpr const char* SagaMap = "SagaMap";
};
