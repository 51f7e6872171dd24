#pragma once

#include "engine/core/Exceptions.h"

namespace Quorvane {
using Engine::ArgumentException;
using Engine::ArgumentNullException;
using Engine::ArgumentOutOfRangeException;
using Engine::Exception;
using Engine::FormatException;
using Engine::IndexOutOfRangeException;
using Engine::InvalidCastException;
using Engine::InvalidOperationException;
using Engine::IOException;
using Engine::KeyNotFoundException;
using Engine::NotImplementedException;
using Engine::NotSupportedException;
using Engine::NullReferenceException;
using Engine::ObjectDisposedException;
using Engine::OperationCanceledException;
using Engine::TimeoutException;
}  // namespace Quorvane
