#pragma once

namespace Engine {
class Transform;
}
class StageObjectiveUIView;
class StageProgressUIView;

/// The stage's screen parts of the map's interface, built in code: the HUD and the objective banner.
struct StageHudTemplates {
    /// The terms of the banner's goal lines, by goal type, and of its limit lines, by limit type.
    static constexpr const char* SERVE_GOAL_TERM = "Main/stage_objective_action_0";
    static constexpr const char* COLLECT_GOAL_TERM = "Main/stage_objective_action_1";
    static constexpr const char* SERVE_RESTRICTION_TERM = "Main/pre_level_restriction_0";
    static constexpr const char* TIME_RESTRICTION_TERM = "Main/pre_level_restriction_1";
    /// The stars on the HUD's bar: room for every goal count a stage may have.
    static constexpr int HUD_STARS = 5;

    /// The HUD at the top left of `screen`, below the session's top bar, inactive until a stage starts.
    static StageProgressUIView* BuildStageProgress(Engine::Transform* screen);
    /// The banner in the middle of `screen`, inactive until a stage is announced.
    static StageObjectiveUIView* BuildStageObjective(Engine::Transform* screen);
};
