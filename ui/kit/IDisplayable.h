#pragma once

#include "ui/kit/IHideable.h"
#include "ui/kit/IShowable.h"

/// Something that can be shown and hidden.
class IDisplayable : public IShowable, public IHideable {};
