#pragma once

#include "floor/tables/ITableOrderUIViewFactory.h"

class IOrderProductVisualDatabase;

/// Makes the balloon's dish icons from the template "TableOrderUIView", each showing the icon of its
/// dish look.
class TableOrderUIViewFactory final : public ITableOrderUIViewFactory {
public:
    /// `productDatabase` may be null while the map has none; the icons then show no sprite.
    explicit TableOrderUIViewFactory(const IOrderProductVisualDatabase* productDatabase)
        : productDatabase(productDatabase) {}
    /// A template that is missing or makes no TableOrderUIView is an InvalidOperationException; a look
    /// the database lacks is its KeyNotFoundException.
    ITableOrderUIView& Create(OrderProductVisualId visualId, Engine::Transform* parent) override;

private:
    const IOrderProductVisualDatabase* productDatabase;
};
