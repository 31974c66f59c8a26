#pragma once
// Thrown by an operation that a type refuses by design, such as writing to a read-only view.

#include <stdexcept>

namespace game {

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace game
