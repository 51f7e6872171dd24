#pragma once

/// The camera templates of the game.
class CameraTemplates {
public:
    /// Registers "Cameras/MainCamera": the restaurant's fitting camera rig, tilted down at the
    /// floor, with its shake between the rig and the orthographic main camera.
    static void Register();
};
