#pragma once

#include <memory>

#include "app/map/MapModelDependencies.h"
#include "service/map/IMapModel.h"

/// Assembles the floor and service models of one map.
struct MapModelFactory {
    /// Builds every model of the map in dependency order, each hosting its routines on `runner`, and
    /// returns the map model that holds them. The settings, data and services must outlive the model. A
    /// map whose balance lists no customer group settings is an InvalidOperationException.
    static std::unique_ptr<IMapModel> Create(const MapModelDependencies& deps);
};
