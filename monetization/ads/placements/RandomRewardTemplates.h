#pragma once

namespace Engine {
class Transform;
}
class RandomRewardView;

/// The random gift's popup, built in code.
struct RandomRewardTemplates {
    /// Seconds of the popup's "Enter" state.
    static constexpr float ENTER_CLIP_LENGTH = 0.3f;
    /// The inactive popup under `parent`, with its view.
    static RandomRewardView* Build(Engine::Transform* parent);
};
