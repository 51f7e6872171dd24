#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/providers/IRandomProvider.h"
#include "ui/kit/particles/Spark.h"

/// A sparkle area: while enabled it keeps spawning short-lived sparks at random points of its own
/// rectangle, one per image, each reused once its life is over.
///
/// After a random first delay it spawns a spark every spawnDuration / image count seconds of game time
/// while one is free. Re-enabling hides every spark and starts over with a new delay.
class ShiningArea : public Engine::Behaviour {
public:
    /// Template data of an area.
    struct Tuning {
        /// Seconds of game time before the first spark, drawn between x and y.
        Engine::Vector2 initialDelay{0, 0};
        /// Seconds over which every spark is spawned once.
        float spawnDuration = 0.5f;
        /// Seconds one spark lives.
        float animationDuration = 1;
    };

    /// Queues the spark as ready to appear again.
    void OnSparkComplete(Spark* spark);

    /// Template data: the images, one per spark, children of the area.
    void SetImages(std::vector<Engine::Image*> value);
    Tuning& GetTuning() { return tuning; }
    /// The source of random draws; the shared provider unless set.
    void SetRandomProvider(Quorvane::IRandomProvider* value) { random = value; }

protected:
    /// Builds one spark per image, all ready to appear.
    void Awake() override;
    /// Hides every spark and starts the spawning again.
    void OnEnable() override;
    /// Stops the spawning; the sparks stay where they are until the next enable.
    void OnDisable() override;

private:
    Engine::Routine Updater();
    Quorvane::IRandomProvider& Random() const;

    std::vector<Engine::Weak<Engine::Image>> images;
    Tuning tuning;
    Engine::Weak<Engine::RectTransform> rectTransform;
    std::vector<std::unique_ptr<Spark>> sparks;
    std::deque<Spark*> inactiveSparks;
    std::vector<Spark*> activeSparks;
    Quorvane::IRandomProvider* random = nullptr;
    Engine::Coroutine updater;
};
