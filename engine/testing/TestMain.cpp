/*
 * Runs the linked GoogleTest tests with the engine's console output off.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Engine::Debug::SetConsoleOutput(false);
    return RUN_ALL_TESTS();
}
