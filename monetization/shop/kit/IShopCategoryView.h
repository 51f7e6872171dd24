#pragma once

#include <string>

#include "monetization/ShopCategoryId.h"

/// A section of the shop screen.
class IShopCategoryView {
public:
    virtual ~IShopCategoryView() = default;
    virtual ShopCategoryId Id() const = 0;
    virtual void SetTitleText(const std::string& text) = 0;
    /// Shows or hides the section.
    virtual void SetActive(bool active) = 0;
};
