#pragma once

#include "platform/firebase/DependencyStatus.h"

using Platform::Firebase::DependencyStatus;
