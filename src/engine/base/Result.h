#pragma once
// The outcome of an operation that can fail on outside conditions (files, bytes from elsewhere,
// the network): a value, or a text saying what went wrong. Used where a failure is an ordinary
// answer that the caller must look at, not an exception.

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace eng {

// What went wrong, as a sentence for the log ("write /x/y: No space left on device").
struct Error {
    std::string message;
};

template <class T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Reading the value of a failed result is a programming error: std::logic_error with the error.
    const T& value() const& {
        checked();
        return *value_;
    }
    T& value() & {
        checked();
        return *value_;
    }
    T&& value() && {
        checked();
        return std::move(*value_);
    }
    // Empty for a success.
    const std::string& error() const { return error_; }

private:
    void checked() const {
        if (!value_) throw std::logic_error("value of a failed result: " + error_);
    }

    std::optional<T> value_;
    std::string error_;
};

template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : failed_(true), error_(std::move(error.message)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return error_; }

private:
    bool failed_ = false;
    std::string error_;
};

}  // namespace eng
