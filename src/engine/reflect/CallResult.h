#pragma once
// What a call by name, a field read or a field write gives back: the typed result, or the text
// of what went wrong. Calls by name never throw; they answer with one of these.

#include <string>
#include <utility>

#include "engine/reflect/Value.h"

namespace eng {

class CallResult {
public:
    static CallResult success(Value value = {}) { return CallResult(true, std::move(value), {}); }
    static CallResult failure(std::string error) { return CallResult(false, {}, std::move(error)); }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    // The operation's result (none for void operations and failures).
    const Value& value() const { return value_; }
    // Empty on success.
    const std::string& error() const { return error_; }

private:
    CallResult(bool ok, Value value, std::string error)
        : ok_(ok), value_(std::move(value)), error_(std::move(error)) {}
    bool ok_;
    Value value_;
    std::string error_;
};

}  // namespace eng
