#pragma once

#include <gtest/gtest.h>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/map/MapTemplates.h"
#include "app/session/GameSession.h"
#include "app/tests/AppProcessTest.h"

/// A headless process stepped until the gameplay map has loaded, with its manager and model at hand.
class LoadedMapTest : public AppProcessTest {
protected:
    void SetUp() override {
        AppProcessTest::SetUp();
        MapTemplates::Register();
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000));
        map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        ASSERT_NE(map, nullptr);
        model = dynamic_cast<MapModel*>(map->Model());
        ASSERT_NE(model, nullptr);
    }

    MapManager* map = nullptr;
    MapModel* model = nullptr;
};
