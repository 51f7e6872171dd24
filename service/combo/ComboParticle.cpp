/*
 * Fits a pooled beam between two world points by measuring them on the screen, then sets its
 * particles' size, rotation and place before playing. Without a main camera it plays unfitted.
 */
#include "service/combo/ComboParticle.h"

#include <cmath>

#include "engine/camera/Camera.h"

void ComboParticle::SetupAndPlay(const Engine::Vector3& start, const Engine::Vector3& end) {
    Engine::ParticleSystem* ps = Effect();
    if (ps == nullptr)
        return;
    ps->Stop();
    if (const Engine::Camera* camera = Engine::Camera::main()) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(start);
        const Engine::Vector3 e = camera->WorldToScreenPoint(end);
        const Engine::Vector3 startWorld = camera->ScreenToWorldPoint({s.x, s.y, 1});
        const Engine::Vector3 endWorld = camera->ScreenToWorldPoint({e.x, e.y, e.z});
        const Engine::Vector3 origin = camera->WorldToScreenPoint({0, 0, 0});
        const Engine::Vector3 right = camera->WorldToScreenPoint({1, 0, 0});
        // Pixels covered by one world unit along x at the world origin. A screen distance of 500
        // at 100 pixels per unit gives length 5 and start size 5, 6, 5.
        const float unit = Engine::Vector2::Distance({origin.x, origin.y}, {right.x, right.y});
        // A camera that maps one world unit to no pixels leaves the beam unstretched.
        const float length = unit > 0 ? Engine::Vector3::Distance({s.x, s.y, 1}, e) / unit : 0;
        ps->SetStartSize({length, length + 1, length});
        const float dx = e.x - s.x, dy = e.y - s.y;
        // The angle is in radians from the vertical: 300 across and 400 up gives about 0.64. A
        // level beam divides by zero and yields a quarter turn; only 0 / 0 has no angle, hence the
        // check.
        ps->SetStartRotation(dx == 0 && dy == 0 ? 0 : std::atan(dx / dy));
        GetTransform()->Translate((startWorld - endWorld).Normalized() * (length * 0.5f));
    }
    ps->Play();
}
