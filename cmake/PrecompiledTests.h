#pragma once
// What every test unit parses besides the common headers.
#include "cmake/Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
