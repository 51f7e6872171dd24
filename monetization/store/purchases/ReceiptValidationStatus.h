#pragma once

/// A receipt check's verdict: granted, declined, or no verdict yet (the purchase stays open).
enum class ReceiptValidationStatus { Success = 0, Fail = 1, Pending = 2 };

const char* ReceiptValidationStatusName(ReceiptValidationStatus status);
