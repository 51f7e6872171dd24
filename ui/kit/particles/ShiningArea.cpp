/*
 * Runs a fixed set of sparks through two lists: inactiveSparks holds those ready to appear,
 * activeSparks those being animated, and a spark moves between them. Updater takes from the first
 * and animates the second each frame; a finished spark comes back through OnSparkComplete. The
 * sparks vector owns them all, so both lists hold plain pointers.
 */
#include "ui/kit/particles/ShiningArea.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "foundation/providers/RandomProvider.h"

void ShiningArea::SetImages(std::vector<Engine::Image*> value) {
    images.clear();
    for (Engine::Image* image : value)
        images.emplace_back(image);
}

Quorvane::IRandomProvider& ShiningArea::Random() const {
    return random ? *random : Quorvane::RandomProvider::Instance();
}

void ShiningArea::Awake() {
    rectTransform = dynamic_cast<Engine::RectTransform*>(GetTransform());
    const Engine::Rect bounds = rectTransform ? rectTransform->Rect() : Engine::Rect();
    for (const auto& image : images) {
        // Sparks are built only here, with the rectangle and duration read at this moment; images
        // or tuning set later do not reach them.
        auto spark = std::make_unique<Spark>(image.Get(), bounds, tuning.animationDuration, Random());
        spark->OnComplete().Add(this, &ShiningArea::OnSparkComplete);
        inactiveSparks.push_back(spark.get());
        sparks.push_back(std::move(spark));
    }
}

void ShiningArea::OnEnable() {
    for (Spark* spark : activeSparks) {
        inactiveSparks.push_back(spark);
        spark->Deactivate();
    }
    activeSparks.clear();
    updater = StartCoroutine(Updater());
}

void ShiningArea::OnDisable() {
    // Switching only the component off leaves its routines running, and a second spawner would start
    // on the next enable.
    StopCoroutine(updater);
    updater = nullptr;
}

void ShiningArea::OnSparkComplete(Spark* spark) {
    activeSparks.erase(std::remove(activeSparks.begin(), activeSparks.end(), spark), activeSparks.end());
    inactiveSparks.push_back(spark);
}

Engine::Routine ShiningArea::Updater() {
    co_yield Engine::WaitForSeconds{Random().Range(tuning.initialDelay.x, tuning.initialDelay.y)};
    // With 5 sparks and 0.5 seconds one appears every 0.1 seconds; an empty area keeps the plain
    // duration and avoids dividing by zero.
    const float spawnInterval = sparks.empty() ? tuning.spawnDuration : tuning.spawnDuration / sparks.size();
    float nextSpawnTime = 0;
    while (true) {
        if (Engine::Time::time() > nextSpawnTime) {
            if (!inactiveSparks.empty()) {
                // Taken from the front and returned to the back, so the spark that has rested
                // longest appears next.
                Spark* spark = inactiveSparks.front();
                inactiveSparks.pop_front();
                spark->Prepare();
                activeSparks.push_back(spark);
            }
            nextSpawnTime = Engine::Time::time() + spawnInterval;
        }
        // From the last to the first, so that a spark that completes can leave the list.
        for (std::size_t i = activeSparks.size(); i-- > 0;) {
            // Completing a spark shortens the list during this loop, so the index is checked again
            // before use.
            if (i < activeSparks.size())
                activeSparks[i]->Animate(Engine::Time::deltaTime());
        }
        co_yield nullptr;
    }
}
