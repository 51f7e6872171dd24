#pragma once

/// The purchase-error popup.
class IAPPurchaseErrorPopupUI {};
