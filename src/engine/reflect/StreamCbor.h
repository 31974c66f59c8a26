#pragma once
// The object stream's bytes, made directly, exactly as nlohmann-json's CBOR writer makes them from
// the same document (shortest heads, floats as single precision when nothing is lost, objects in
// key order as the caller gives them), so files written either way are the same bytes. Kept free
// of nlohmann-json: every description of a class includes it.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string_view>

#include "engine/base/Bytes.h"

namespace eng::stream {

class CborSink {
public:
    CborSink() { bytes_.reserve(16 * 1024); }

    void null() { bytes_.push_back(0xF6); }
    void boolean(bool b) { bytes_.push_back(b ? 0xF5 : 0xF4); }
    void integer(std::int64_t i) {
        if (i >= 0)
            head(0x00, static_cast<std::uint64_t>(i));
        else
            head(0x20, static_cast<std::uint64_t>(-(i + 1)));
    }
    void number(double d) {
        if (std::isnan(d)) return raw({0xF9, 0x7E, 0x00});
        if (std::isinf(d)) return raw({0xF9, static_cast<std::uint8_t>(d > 0 ? 0x7C : 0xFC), 0x00});
        auto single = static_cast<float>(d);
        if (d >= static_cast<double>(std::numeric_limits<float>::lowest()) &&
            d <= static_cast<double>(std::numeric_limits<float>::max()) && static_cast<double>(single) == d) {
            bytes_.push_back(0xFA);
            std::uint32_t bits;
            std::memcpy(&bits, &single, sizeof bits);
            bigEndian(bits, 4);
        } else {
            bytes_.push_back(0xFB);
            std::uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            bigEndian(bits, 8);
        }
    }
    void string(std::string_view s) {
        head(0x60, s.size());
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    void key(std::string_view k) { string(k); }
    void beginArray(std::size_t n) { head(0x80, n); }
    void beginObject(std::size_t n) { head(0xA0, n); }
    void end() {}

    // From now on the bytes go on to `part` as they are made: whenever `every` or more are at
    // hand between records (maybeHandOn), and the rest at take(), which then returns nothing.
    void handOn(std::function<void(ByteView)> part, std::size_t every) {
        part_ = std::move(part);
        every_ = every;
    }
    void maybeHandOn() {
        if (part_ && bytes_.size() >= every_) handOnNow();
    }

    Bytes take() {
        if (part_) handOnNow();
        return std::move(bytes_);
    }

private:
    void handOnNow() {
        part_(bytes_);
        bytes_.clear();
    }


    void head(std::uint8_t major, std::uint64_t n) {
        if (n <= 0x17) {
            bytes_.push_back(static_cast<std::uint8_t>(major | n));
        } else if (n <= 0xFF) {
            bytes_.push_back(major | 0x18);
            bigEndian(n, 1);
        } else if (n <= 0xFFFF) {
            bytes_.push_back(major | 0x19);
            bigEndian(n, 2);
        } else if (n <= 0xFFFFFFFF) {
            bytes_.push_back(major | 0x1A);
            bigEndian(n, 4);
        } else {
            bytes_.push_back(major | 0x1B);
            bigEndian(n, 8);
        }
    }
    void bigEndian(std::uint64_t n, int width) {
        for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
            bytes_.push_back(static_cast<std::uint8_t>(n >> shift));
    }
    void raw(std::initializer_list<std::uint8_t> b) { bytes_.insert(bytes_.end(), b); }

    Bytes bytes_;
    std::function<void(ByteView)> part_;
    std::size_t every_ = 0;
};

}  // namespace eng::stream
