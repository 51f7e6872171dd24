#pragma once

/// The authored content of the saga map: the scene "SagaMap", the node template "SagaStageView", the
/// building template, one evolution cutscene template per restaurant and the database that names them.
class SagaMapTemplates {
public:
    /// The distance along the path between two stage places, in world units.
    static constexpr float STAGE_SPACING = 5;
    static constexpr const char* RESTAURANT_VIEW = "SagaMap/RestaurantView";
    /// The cutscene template of a restaurant: this prefix and its id.
    static constexpr const char* CUTSCENE_PREFIX = "SagaMap/RestaurantCutscene";
    /// Cutscene templates are registered for the restaurant ids below this bound.
    static constexpr int MAX_RESTAURANTS = 16;

    /// Registers the scene and the templates; a later call replaces them.
    static void Register();
};
