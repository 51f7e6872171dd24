#pragma once

/// Registers the application's scenes and the templates the start-up needs.
struct GameScenes {
    static void RegisterAll();
};
