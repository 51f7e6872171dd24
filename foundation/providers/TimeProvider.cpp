#include "foundation/providers/TimeProvider.h"

#include "engine/core/Time.h"

namespace Quorvane {

TimeProvider& TimeProvider::Instance() {
    static TimeProvider instance;
    return instance;
}

float TimeProvider::Time() const {
    return Engine::Time::time();
}
float TimeProvider::DeltaTime() const {
    return Engine::Time::deltaTime();
}
float TimeProvider::TimeScale() const {
    return Engine::Time::timeScale();
}
void TimeProvider::SetTimeScale(float value) {
    Engine::Time::SetTimeScale(value);
}

}  // namespace Quorvane
