#pragma once

namespace Quorvane {

/// Base of the typed databases of T entries; it holds nothing itself.
template <class T>
class GenericDatabase {};

}  // namespace Quorvane
