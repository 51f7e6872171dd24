#pragma once

/// Marks a remote settings record: its value equality decides whether a fetched value counts as a
/// change. Adds no member; compares equal so that a record's defaulted comparison still holds.
template <class T>
class IRemoteConfigurable {
public:
    bool operator==(const IRemoteConfigurable&) const = default;
};
