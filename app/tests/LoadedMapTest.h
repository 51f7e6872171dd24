#pragma once

#include <gtest/gtest.h>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/map/MapTemplates.h"
#include "app/session/GameSession.h"
#include "common/stage/IStageManagerModel.h"
#include "tests/e2e/bot/AppProcessTest.h"

/// A headless process stepped until the gameplay map has loaded, with its manager and model at hand.
/// Unless the test plays through the stage screens, nobody presses the pre-stage popup's play button,
/// and the test drives the map itself; when it does, the player's tap on play has started the first
/// stage.
class LoadedMapTest : public AppProcessTest {
protected:
    explicit LoadedMapTest(bool pressesPlay = false) : pressesPlay(pressesPlay) {}
    void SetUp() override {
        AppProcessTest::SetUp();
        MapTemplates::Register();
        SetPlayerHoldsAtPopup(!pressesPlay);
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        ASSERT_NE(map, nullptr);
        model = dynamic_cast<MapModel*>(map->Model());
        ASSERT_NE(model, nullptr);
        if (pressesPlay) {
            ASSERT_TRUE(StepUntil([] { return GameSession::Current()->StageManager()->IsRunning(); }, 600))
                << "the player's tap on play started no stage";
        }
    }
    const bool pressesPlay;
    MapManager* map = nullptr;
    MapModel* model = nullptr;
};
