/*
 * Defines two runtime errors that differ only in type, so handlers can tell them apart.
 */
#pragma once

#include <stdexcept>

namespace quietus {

class NonInitializeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ObjectNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace quietus
