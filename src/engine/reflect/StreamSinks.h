#pragma once
// Inside the object stream: where its writer puts what it walks. CborSink (StreamCbor.h) makes
// the stream's bytes, JsonSink builds the readable document.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/reflect/StreamCbor.h"

namespace eng::stream {

class JsonSink {
public:
    void null() { place(nullptr); }
    void boolean(bool b) { place(b); }
    void integer(std::int64_t i) { place(i); }
    void number(double d) { place(d); }
    void string(std::string_view s) { place(std::string(s)); }
    void key(std::string_view k) { key_ = std::string(k); }
    void beginArray(std::size_t) { open(nlohmann::json::array()); }
    void beginObject(std::size_t) { open(nlohmann::json::object()); }
    void end() { open_.pop_back(); }

    nlohmann::json take() { return std::move(root_); }

private:
    // Pointers to open containers stay valid: only the innermost one grows.
    nlohmann::json* place(nlohmann::json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        nlohmann::json& top = *open_.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        nlohmann::json& slot = top[key_];
        slot = std::move(v);
        return &slot;
    }
    void open(nlohmann::json&& container) { open_.push_back(place(std::move(container))); }

    nlohmann::json root_;
    std::vector<nlohmann::json*> open_;
    std::string key_;
};

}  // namespace eng::stream
