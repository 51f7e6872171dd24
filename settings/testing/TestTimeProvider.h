#pragma once

#include "foundation/providers/ITimeProvider.h"

namespace Quorvane::Testing {

/// A game clock that answers the values the test sets.
class TestTimeProvider final : public ITimeProvider {
public:
    float Time() const override { return time; }
    float DeltaTime() const override { return deltaTime; }
    float TimeScale() const override { return timeScale; }
    void SetTimeScale(float value) override { timeScale = value; }

    void SetTime(float value) { time = value; }
    void SetDeltaTime(float value) { deltaTime = value; }

private:
    float time = 0;
    float deltaTime = 0;
    float timeScale = 0;
};

}  // namespace Quorvane::Testing
