#pragma once

#include <memory>

/// A part of a settings value, kept alive for as long as the reader holds it: a later remote change
/// replaces the holder's value without touching what a reader already holds.
template <class T>
using SettingsRef = std::shared_ptr<const T>;
