#pragma once

/// The item catalogue over the remote catalogue settings.
class ICatalogModel {
public:
    virtual ~ICatalogModel() = default;
};
