#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestSupport.h"

namespace PersistenceTesting {

using Testing::FileNames;
using Testing::LogCapture;
using Testing::ReadFile;
using Testing::TempFolder;
using Testing::WriteFile;

}  // namespace PersistenceTesting
