#pragma once
// Exceptions for bad outside input. Loaders throw these with a message that names the
// file, the record and the field, so a broken data file is reported, never a crash.

#include <stdexcept>
#include <string>

namespace eng {

// Data that does not have the expected shape (JSON, CSV, stored files).
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace eng
