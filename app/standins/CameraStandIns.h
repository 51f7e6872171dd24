#pragma once

// Stand-in for the camera manager until it lands: the session only makes it, hands it on and
// disposes it. Like every session stand-in it lives in namespace StandIns, so it never collides with
// the real type while both exist, and records its steps in the start-up journal.

#include "app/standins/StartupJournal.h"

namespace StandIns {

/// The active game camera.
class ICamera {
public:
    virtual ~ICamera() = default;
};

/// The owner of the game camera.
class ICameraManager {
public:
    virtual ~ICameraManager() = default;
    /// Builds the camera; ActiveCamera is set afterwards.
    virtual void Initialize() = 0;
    /// The camera the game draws with; null before Initialize.
    virtual ICamera* ActiveCamera() const = 0;
    /// Lets go of the camera.
    virtual void Dispose() = 0;
};

class CameraManager final : public ICameraManager {
public:
    CameraManager() { StartupJournal::Record("CameraManager"); }
    void Initialize() override {
        active = &camera;
        StartupJournal::Record("CameraManager.Initialize");
    }
    ICamera* ActiveCamera() const override { return active; }
    void Dispose() override {
        active = nullptr;
        StartupJournal::Record("CameraManager.Dispose");
    }

private:
    class Camera final : public ICamera {};
    Camera camera;
    ICamera* active = nullptr;
};

}  // namespace StandIns
