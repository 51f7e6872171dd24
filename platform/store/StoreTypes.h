#pragma once

// The app store's purchase contract as the game's purchase pipeline calls it: product definitions,
// products with their receipts, the store controller, the listener the store calls back and the
// restore extension.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Store {

enum class ProductType { Consumable = 0, NonConsumable = 1 };

/// A product the game registers with the store.
struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool enabled = true;
};

/// What the store's catalogue says of a product.
struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string localizedTitle;
};

/// A store product; after a purchase it carries the transaction id and the signed receipt.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionID;
    std::string receipt;
    bool HasReceipt() const { return !receipt.empty(); }
};

/// Why a purchase failed; the names reach analytics and the error popup.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
std::string PurchaseFailureReasonName(PurchaseFailureReason reason);
/// The reason of the name; none for a name that is no reason.
std::optional<PurchaseFailureReason> ParsePurchaseFailureReason(const std::string& name);

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};
std::string InitializationFailureReasonName(InitializationFailureReason reason);

/// The listener's answer to a reported purchase: Complete closes it in the store, Pending keeps it open.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

/// A purchase the store reports (bought now, or open from before).
struct PurchaseEventArgs {
    Product purchasedProduct;
};

/// The running store.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    /// Every registered product the store knows, with its metadata.
    virtual const std::vector<Product>& Products() const = 0;
    /// The product of the id; null when the store does not know it.
    virtual const Product* WithID(const std::string& id) const = 0;
    /// Starts a purchase; its result comes through the listener.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    /// Closes the product's open transaction.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

/// The Apple store's restore of earlier transactions.
class IAppleExtensions {
public:
    virtual ~IAppleExtensions() = default;
    /// Re-delivers every open transaction through the listener, then calls back with the result.
    virtual void RestoreTransactions(std::function<void(bool)> callback) = 0;
};

/// The store-specific extensions.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
    virtual IAppleExtensions& AppleExtensions() = 0;
};

/// What the store calls back, always on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) = 0;
};

}  // namespace Platform::Store
