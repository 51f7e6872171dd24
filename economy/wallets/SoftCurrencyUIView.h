#pragma once

#include "economy/wallets/CurrencyCounterUIView.h"

/// The coin counter of the saga map.
class SoftCurrencyUIView final : public CurrencyCounterUIView {};
