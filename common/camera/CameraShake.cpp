/*
 * Plays a named effect from the effect database on the camera that is active now. The name is
 * resolved first, so an unknown one throws even when no camera could shake, while a missing shake
 * is passed over silently.
 */
#include "common/camera/CameraShake.h"

#include "common/camera/CameraDrag.h"
#include "common/camera/CameraShakeEffectDatabase.h"
#include "common/camera/IShakableCamera.h"
#include "common/camera/ShakeIn2D.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "ui/kit/session/ICamera.h"
#include "ui/kit/session/UISessionServices.h"

namespace {

// A current session settles the answer: if its camera has no shake, the scene is not searched for
// a CameraDrag.
ShakeIn2D* ActiveShake() {
    if (IUISessionServices* session = UISessionServices::Current()) {
        // Only some cameras shake; the others (and no camera) leave the shake out.
        auto* camera = dynamic_cast<IShakableCamera*>(session->ActiveCamera());
        return camera != nullptr ? camera->Shake() : nullptr;
    }
    CameraDrag* drag = Engine::FindObjectOfType<CameraDrag>();
    return drag != nullptr ? drag->Shake() : nullptr;
}

}  // namespace

void CameraShake::Shake(const std::string& name) {
    const CameraShakeEffectDatabase* database = CameraShakeEffectDatabase::Instance();
    const CustomShake* effect = database != nullptr ? database->GetByName(name) : nullptr;
    if (effect == nullptr)
        throw Engine::InvalidOperationException("Database don't have CustomShake: " + name);
    if (ShakeIn2D* shake = ActiveShake())
        shake->FireOnce(*effect);
}
