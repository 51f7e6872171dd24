/*
 * Releases bursts of icons and carries each one to the landing point in its own routine.
 * CreateAndPlay starts CreateSystem, which starts one CreateAndMoveParticle per icon; that builds
 * the icon, flies it by the plain or the delayed path, reports the arrival and shows the shine.
 * The particles list is the shared state: an icon counts as live only while it is listed, and
 * StopParticles ends flights by emptying the list. For that reason a flight must ask IsLive again
 * after every yield before it touches its icon.
 */
#include "ui/kit/particles/UIParticles.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/providers/RandomProvider.h"

namespace {

Engine::Vector3 MoveTowards(const Engine::Vector3& current, const Engine::Vector3& target,
                            float maxDistance) {
    const Engine::Vector3 toTarget = target - current;
    const float distance = toTarget.Magnitude();
    // Landing exactly on the target prevents overshoot: with 3 units left and a step of 4 the
    // result is the target, not a point beyond it. The zero test keeps the division below valid.
    if (distance <= maxDistance || distance == 0)
        return target;
    return current + toTarget / distance * maxDistance;
}

bool ActiveTarget(const Engine::Weak<Engine::Transform>& target) {
    Engine::Transform* t = target.Get();
    return t != nullptr && t->GetGameObject()->ActiveInHierarchy();
}

float DeltaTime() {
    return Engine::Time::unscaledDeltaTime();
}

}  // namespace

Quorvane::IRandomProvider& UIParticles::Random() {
    return random != nullptr ? *random : Quorvane::RandomProvider::Instance();
}

void UIParticles::Awake() {
    canvas = GetComponentInParent<Engine::Canvas>();
    // Goes through the virtual Sprite(), so a template supplied by a derived class is hidden as
    // well.
    if (Engine::GameObject* s = Sprite())
        s->SetActive(false);
    if (Engine::GameObject* shine = shineOnDie.Get())
        shine->SetActive(false);
}

void UIParticles::SetSpriteTemplate(Engine::Prefab value) {
    spriteTemplate = std::move(value);
    if (Engine::GameObject* old = sprite.Get())
        Engine::GameObject::Destroy(old);
    sprite = nullptr;
    if (!spriteTemplate.build)
        return;
    // This hidden copy is never flown; it holds the look that CreateParticle copies onto new
    // icons.
    Engine::GameObject* hidden = Engine::Resources::Instantiate(spriteTemplate, GetTransform());
    hidden->SetActive(false);
    sprite = hidden;
}

void UIParticles::SetShineOnDie(Engine::GameObject* value) {
    shineOnDie = value;
    if (value != nullptr)
        value->SetActive(false);
}

std::vector<Engine::GameObject*> UIParticles::Particles() const {
    std::vector<Engine::GameObject*> out;
    for (const auto& p : particles) {
        if (Engine::GameObject* go = p.Get())
            out.push_back(go);
    }
    return out;
}

bool UIParticles::IsLive(const Engine::GameObject* particle) const {
    // Null has to be ruled out first, because a list entry whose object is gone could otherwise
    // match it.
    if (particle == nullptr || particle->IsDestroyed())
        return false;
    return std::any_of(particles.begin(), particles.end(),
                       [particle](const Engine::Weak<Engine::GameObject>& p) { return p.Get() == particle; });
}

int UIParticles::CreateAndPlay(int amount, std::optional<Engine::Vector3> origin, bool delayed) {
    // A request for 100 gives 80. Only the upper end is limited: a negative amount is returned as
    // it is and releases no icon.
    const int clamped = std::min(amount, MaximumParticles);
    if (IsActiveAndEnabled())
        StartCoroutine(CreateSystem(clamped, origin, delayed));
    return clamped;
}

Engine::Routine UIParticles::CreateSystem(int amount, std::optional<Engine::Vector3> origin, bool delayed) {
    for (int i = 0; i < amount; ++i) {
        // Asked anew for every icon, so a destination that changes during a burst applies to the
        // icons still to come.
        Engine::Weak<Engine::Transform> target = Destination();
        StartCoroutine(CreateAndMoveParticle(target, origin, delayed));
        // A span of 1 second with 40 icons waits 0.025 seconds after each; without a span the
        // whole burst starts in one go.
        if (tuning.creationTimeSpan > 0)
            co_yield Engine::WaitForSecondsRealtime{tuning.creationTimeSpan / static_cast<float>(amount)};
    }
    co_yield nullptr;
    PlaySoundOnParticleDestroy();
}

Engine::Routine UIParticles::CreateAndMoveParticle(Engine::Weak<Engine::Transform> target,
                                                   std::optional<Engine::Vector3> origin, bool delayed) {
    Engine::Vector3 start;
    if (origin) {
        const Engine::Canvas* c = canvas.Get();
        const Engine::Vector2 screen =
            Engine::RectTransformUtility::WorldToScreenPoint(c ? c->WorldCamera() : nullptr, *origin);
        // Both branches give a point in scaled canvas pixels, which CreateParticle divides by the
        // canvas scale.
        start = {screen.x, screen.y, 0};
    } else {
        start = GetRandomOrigin();
    }
    Engine::GameObject* created = CreateParticle(start);
    // Without a template there is no icon, and so no arrival is raised for it.
    if (created == nullptr)
        co_return;
    ApplyRandomScale(*created);
    ApplyRandomRotation(*created);
    Engine::Weak<Engine::GameObject> particle = created;
    // A particle needs a landing point; without one its flight ends at once.
    if (target) {
        if (delayed)
            co_yield DelayedMoveParticle(particle, target);
        else
            co_yield MoveParticle(particle, target);
    }
    // Icons cleared by StopParticles end without an arrival.
    if (!IsLive(particle.Get()))
        co_return;
    // Reached also when the target was missing, or was hidden or destroyed in mid-flight: the icon
    // then counts as arrived wherever it is.
    HandleParticleReachedDestination(particle.Get());
    if (ActiveTarget(target))
        co_yield Shine(target);
}

float UIParticles::GetRandomSafeRangeH() {
    return Random().Range(tuning.horizontalSafeBorderRange.x, tuning.horizontalSafeBorderRange.y);
}

float UIParticles::GetRandomSafeRangeV() {
    return Random().Range(tuning.verticalSafeBorderRange.x, tuning.verticalSafeBorderRange.y);
}

// Each edge gets its own random margin. On a canvas 1000 wide with margins 50 and 100, x falls
// between 50 and 900; a scale factor of 2 turns that into 100 to 1800.
Engine::Vector3 UIParticles::GetRandomOrigin() {
    const Engine::Canvas* c = canvas.Get();
    const Engine::Vector2 size = c ? c->Size() : Engine::Vector2::Zero();
    const float scale = c ? c->ScaleFactor() : 1.0f;
    const float left = GetRandomSafeRangeH();
    const float right = GetRandomSafeRangeH();
    const float x = Random().Range(left, size.x - right);
    const float bottom = GetRandomSafeRangeV();
    const float top = GetRandomSafeRangeV();
    const float y = Random().Range(bottom, size.y - top);
    return {x * scale, y * scale, 0};
}

Engine::GameObject* UIParticles::CreateParticle(const Engine::Vector3& start) {
    if (!spriteTemplate.build)
        return nullptr;
    Engine::GameObject* particle = Engine::Resources::Instantiate(spriteTemplate, GetTransform());
    // The icon looks like the hidden template object, whose image a system may have set since.
    const Engine::GameObject* look = sprite.Get();
    const auto* lookImage = look != nullptr ? look->GetComponent<Engine::Image>() : nullptr;
    if (auto* image = lookImage != nullptr ? particle->GetComponent<Engine::Image>() : nullptr)
        image->SetSprite(lookImage->Sprite());
    // Listed before any flight starts, since IsLive would otherwise reject the icon and its
    // routine would stop.
    particles.emplace_back(particle);
    particle->SetActive(true);
    const Engine::Canvas* c = canvas.Get();
    const float scale = c ? c->ScaleFactor() : 1.0f;
    const float dx =
        Random().Range(tuning.randomOriginPointHorizontal.x, tuning.randomOriginPointHorizontal.y);
    const float dy = Random().Range(tuning.randomOriginPointVertical.x, tuning.randomOriginPointVertical.y);
    // The random offset is added before the division: start 400, offset 20 and scale 2 give a
    // local x of 210.
    particle->GetTransform()->SetLocalPosition({(start.x + dx) / scale, (start.y + dy) / scale, 0});
    return particle;
}

void UIParticles::ApplyRandomScale(Engine::GameObject& particle) {
    // One factor for both axes keeps the icon's proportions; a variance of 0.2 draws it from 0.8
    // to 1.2.
    const float k = Random().Range(1 - tuning.scaleVariance, 1 + tuning.scaleVariance);
    particle.GetTransform()->SetLocalScale({k, k, 1});
}

void UIParticles::ApplyRandomRotation(Engine::GameObject& particle) {
    const Engine::Vector3 r = tuning.randomOriginRotation;
    const float ex = Random().Range(-r.x, r.x);
    const float ey = Random().Range(-r.y, r.y);
    const float ez = Random().Range(-r.z, r.z);
    particle.GetTransform()->SetLocalRotation(Engine::Quaternion::Euler(ex, ey, ez));
}

Engine::Routine UIParticles::MoveParticle(Engine::Weak<Engine::GameObject> particle,
                                          Engine::Weak<Engine::Transform> target) {
    if (!IsLive(particle.Get()) || !target)
        co_return;
    Engine::Transform* self = GetTransform();
    // Converted once, so an icon flies to where the target was at take-off and does not follow
    // later movement.
    const Engine::Vector3 destinationPoint = self->InverseTransformPoint(target->Position());
    Engine::Transform* t = particle->GetTransform();
    // Without variance the random scale is just 1, so the flight grows from the tuned initial
    // scale instead.
    const Engine::Vector3 startScale = tuning.scaleVariance > 0 ? t->LocalScale() : tuning.initialScale;
    const float initialDistance = Engine::Vector3::Distance(t->LocalPosition(), destinationPoint);
    const float velocity = tuning.speed;
    float distance = initialDistance;
    while (distance > 1 && ActiveTarget(target)) {
        // Progress is the share of the distance covered, not of time: 150 of 200 units left gives
        // 0.25. The acceleration curve must therefore be above 0 at progress 0, or the icon would
        // never leave its start.
        const float progress =
            initialDistance > 0 ? Engine::Mathf::Clamp01((initialDistance - distance) / initialDistance) : 1;
        const float step = velocity * DeltaTime() * tuning.acceleration.Evaluate(progress);
        t->SetLocalPosition(MoveTowards(t->LocalPosition(), destinationPoint, step));
        t->SetLocalScale(startScale + (tuning.finalScale - startScale) * progress);
        co_yield nullptr;
        if (!IsLive(particle.Get()))
            co_return;
        t = particle->GetTransform();
        distance = Engine::Vector3::Distance(t->LocalPosition(), destinationPoint);
    }
}

Engine::Routine UIParticles::DelayedMoveParticle(Engine::Weak<Engine::GameObject> particle,
                                                 Engine::Weak<Engine::Transform> target) {
    if (!IsLive(particle.Get()))
        co_return;
    const Engine::Vector3 scatterPoint = GetRandomOrigin();
    // Taken before the scatter, while the icon is still at its start; afterwards the difference
    // would have shrunk and the hover would lose its direction.
    const Engine::Vector3 direction = scatterPoint - particle->GetTransform()->LocalPosition();
    co_yield Disperse(particle, scatterPoint);
    // A phase also returns when its icon was cleared, so each following phase needs its own check.
    if (!IsLive(particle.Get()))
        co_return;
    co_yield WaitAndSpin(particle, direction);
    if (!IsLive(particle.Get()))
        co_return;
    co_yield MoveToDestination(particle, target);
}

Engine::Routine UIParticles::Disperse(Engine::Weak<Engine::GameObject> particle,
                                      Engine::Vector3 scatterPoint) {
    float elapsed = 0;
    // A duration of 0 skips the loop, which leaves the icon in place and avoids dividing by zero.
    while (elapsed < tuning.dispersionDuration) {
        Engine::Transform* t = particle->GetTransform();
        const float u = Engine::Mathf::Clamp01(elapsed / tuning.dispersionDuration);
        // The eased share, 0.15625 at u = 0.25, applies to the distance still left and not to the
        // whole way, because each step starts from the current position.
        t->SetLocalPosition(Engine::Vector3::Lerp(t->LocalPosition(), scatterPoint, u * u * (3 - 2 * u)));
        elapsed += DeltaTime();
        co_yield nullptr;
        if (!IsLive(particle.Get()))
            co_return;
    }
}

Engine::Routine UIParticles::WaitAndSpin(Engine::Weak<Engine::GameObject> particle,
                                         Engine::Vector3 direction) {
    Engine::Transform* t = particle->GetTransform();
    const Engine::Vector3 from = t->LocalPosition();
    // The icon drifts on in the direction of its scatter. With a displacement of 50 and an angle
    // of 180, half the delay gives 25 units and 90 degrees.
    const Engine::Vector3 to = from + direction.Normalized() * tuning.delayDisplacementDistance;
    const Engine::Vector3 angles = t->LocalEulerAngles();
    float elapsed = 0;
    while (elapsed < tuning.delayDuration) {
        t = particle->GetTransform();
        const float u = Engine::Mathf::Clamp01(elapsed / tuning.delayDuration);
        t->SetLocalPosition(Engine::Vector3::Lerp(from, to, u));
        t->SetLocalEulerAngles({angles.x, angles.y, angles.z + tuning.delayRotationAngle * u});
        elapsed += DeltaTime();
        co_yield nullptr;
        if (!IsLive(particle.Get()))
            co_return;
    }
}

// The last leg of a delayed flight runs at constant speed and leaves the scale alone, so the icon
// keeps its random start size. The landing point is read when this leg begins, after scatter and
// hover.
Engine::Routine UIParticles::MoveToDestination(Engine::Weak<Engine::GameObject> particle,
                                               Engine::Weak<Engine::Transform> target) {
    if (!target)
        co_return;
    const Engine::Vector3 destinationPoint = GetTransform()->InverseTransformPoint(target->Position());
    Engine::Transform* t = particle->GetTransform();
    float distance = Engine::Vector3::Distance(t->LocalPosition(), destinationPoint);
    while (distance > 1 && ActiveTarget(target)) {
        t->SetLocalPosition(MoveTowards(t->LocalPosition(), destinationPoint, tuning.speed * DeltaTime()));
        co_yield nullptr;
        if (!IsLive(particle.Get()))
            co_return;
        t = particle->GetTransform();
        distance = Engine::Vector3::Distance(t->LocalPosition(), destinationPoint);
    }
}

Engine::Routine UIParticles::Shine(Engine::Weak<Engine::Transform> target) {
    Engine::GameObject* shine = shineOnDie.Get();
    if (shine == nullptr)
        co_return;
    Engine::Weak<Engine::GameObject> handle = shine;
    shine->SetActive(true);
    shine->GetTransform()->SetRotation(Engine::Quaternion::Euler(0, 0, Random().Range(0.0f, 180.0f)));
    float elapsed = 0;
    // The comparison includes equality, so even a shine time of 0 shows the shine until the next
    // frame.
    while (elapsed <= tuning.shineTime && ActiveTarget(target)) {
        elapsed += DeltaTime();
        co_yield nullptr;
    }
    // The shine may have been destroyed during the wait, so it is looked up again through the weak
    // handle.
    if (Engine::GameObject* s = handle.Get())
        s->SetActive(false);
}

void UIParticles::HandleParticleReachedDestination(Engine::GameObject* particle) {
    // Raised before the icon leaves the list, so listeners still find it in Particles(). A
    // listener may also stop the burst or destroy the icon, hence the alive check before Destroy.
    particleReachedDestination.Invoke();
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [particle](const Engine::Weak<Engine::GameObject>& p) {
                                       return p.Address() == particle || !p;
                                   }),
                    particles.end());
    if (Engine::IsAlive(particle))
        Engine::GameObject::Destroy(particle);
}

void UIParticles::StopParticles() {
    // The list is emptied before the first Destroy, so no icon counts as live while the burst is
    // being cleared, and waiting flights end at their next check.
    auto live = std::move(particles);
    particles.clear();
    for (auto& p : live) {
        if (Engine::GameObject* go = p.Get())
            Engine::GameObject::Destroy(go);
    }
    if (Engine::GameObject* s = Sprite())
        s->SetActive(false);
    if (Engine::GameObject* shine = shineOnDie.Get())
        shine->SetActive(false);
    // Comes last, when the list is empty and template and shine are hidden; it is raised even if
    // no icon was flying.
    particleStop.Invoke();
}
