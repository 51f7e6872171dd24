#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestSupport.h"

namespace EngineTesting {

using Testing::LogCapture;
using Testing::TempFolder;

/// Starts and ends every test with an empty engine and one active scene named "Test".
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        scene = Engine::SceneManager::CreateScene("Test");
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            Engine::Runtime::Step();
    }

    Engine::Scene* scene = nullptr;
};

}  // namespace EngineTesting
