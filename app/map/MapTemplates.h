#pragma once

/// The authored content of a map: the gameplay scene "Map0", the screen template "MapUIView" and the
/// restaurant art template of each art set ("Maps/{art set}/Restaurant").
class MapTemplates {
public:
    static constexpr const char* MAP_UI_VIEW = "MapUIView";

    /// Registers the scene and the templates; a later call replaces them.
    static void Register();
};
