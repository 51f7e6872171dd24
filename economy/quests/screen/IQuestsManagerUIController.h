#pragma once

#include "foundation/core/IDisposable.h"

/// The quests screen's controller as its builder holds it: it follows the quest manager from its
/// construction until it is disposed.
class IQuestsManagerUIController : public IDisposable {};
