// What the integration layer throws when it is misused.
#pragma once

#include <stdexcept>

namespace quietus::apps {

class ArgumentEmptryOrNullException : public std::invalid_argument {
public:
    ArgumentEmptryOrNullException() : std::invalid_argument("The argument is Emptry Or Null.") {}
};

// The inherited constructors have no default, so whoever throws this must give a message.
class ArrayHasObjectNullException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A handler for std::logic_error catches all four types here, since std::invalid_argument derives
// from it too.
class NonInitializedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ReinitializedException : public std::logic_error {
public:
    ReinitializedException() : std::logic_error("The Object is already intialized.") {}
};

} // namespace quietus::apps
