#pragma once

/// The cloud save.
class ICloudSaveModel {
public:
    virtual ~ICloudSaveModel() = default;
};
