#pragma once

#include "persistence/autosave/AutosaveSources.h"

/// The store's listener of confirmed purchases.
class IQuorvaneStoreListener : public Quorvane::IAP::IPurchaseCompleteSource {};
