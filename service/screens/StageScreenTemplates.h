#pragma once

namespace Engine {
class Transform;
}
class StageResultPopup;
class StageTimesUpPopup;

/// The templates of the stage screens: the pre-stage popup ("StageManagerUIView", registered by name)
/// and the result and times-up popups, which the map's screen template places in its fullscreen
/// container.
struct StageScreenTemplates {
    /// The clips' lengths in seconds; the fade-in starts the result bar's fill at its end.
    static constexpr float ENTER_CLIP_LENGTH = 0.3f;
    static constexpr float RESULT_FADE_IN_LENGTH = 0.4f;
    static constexpr float RESULT_IDLE_LENGTH = 1.0f;
    static constexpr float TIMES_UP_CLIP_LENGTH = 2.0f;
    /// Length of the result bar's tick sound and of the star sound.
    static constexpr float TICK_LENGTH = 0.05f;
    static constexpr float STAR_SOUND_LENGTH = 0.4f;

    /// Registers "StageManagerUIView".
    static void Register();
    /// The result popup under `parent`, inactive.
    static StageResultPopup* BuildResultPopup(Engine::Transform* parent);
    /// The times-up popup under `parent`, inactive.
    static StageTimesUpPopup* BuildTimesUpPopup(Engine::Transform* parent);
};
