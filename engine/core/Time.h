#pragma once

namespace Engine {

/// The engine's clock. Scaled time stands still while the time scale is 0; unscaled and real time
/// do not. Headless runs advance real time by the fixed step too, so every run is repeatable.
class Time {
public:
    static float time() { return static_cast<float>(scaledTime); }
    static double timeAsDouble() { return scaledTime; }
    static float deltaTime() { return static_cast<float>(scaledDelta); }
    static float unscaledTime() { return static_cast<float>(unscaled); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime); }
    static double realtimeSinceStartupAsDouble() { return realtime; }
    static float timeSinceLevelLoad() { return static_cast<float>(scaledTime - levelLoadTime); }
    static int frameCount() { return frames; }
    static float timeScale() { return scale; }
    static void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }
    static float fixedDeltaTime() { return fixedDelta; }
    static void SetFixedDeltaTime(float value) { fixedDelta = value; }

    /// Engine-internal: starts a frame that lasted `delta` unscaled seconds.
    static void BeginFrame(double delta, double realNow);
    static void MarkLevelLoaded() { levelLoadTime = scaledTime; }
    static void Reset();

private:
    static inline double scaledTime = 0, scaledDelta = 0, unscaled = 0, unscaledDelta = 0, realtime = 0;
    static inline double levelLoadTime = 0;
    static inline int frames = 0;
    static inline float scale = 1.0f;
    static inline float fixedDelta = 0.02f;
};

inline void Time::BeginFrame(double delta, double realNow) {
    ++frames;
    unscaledDelta = delta;
    unscaled += delta;
    scaledDelta = delta * scale;
    scaledTime += scaledDelta;
    realtime = realNow;
}

inline void Time::Reset() {
    scaledTime = scaledDelta = unscaled = unscaledDelta = realtime = levelLoadTime = 0;
    frames = 0;
    scale = 1.0f;
}

}  // namespace Engine
