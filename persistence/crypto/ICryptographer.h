#pragma once

namespace Quorvane::Persistence {

/// A reversible transformation of values of type T.
template <class T>
class ICryptographer {
public:
    virtual ~ICryptographer() = default;
    /// The encrypted form of value.
    virtual T Encrypt(const T& value) = 0;
    /// The value whose encrypted form is value; throws when value is not such a form.
    virtual T Decrypt(const T& value) = 0;
};

}  // namespace Quorvane::Persistence
