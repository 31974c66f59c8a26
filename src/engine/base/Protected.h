#pragma once
// A value that reads and writes like T but never sits in memory as its plain bytes:
// every byte is XOR-ed with a mask drawn once per process, so a memory scanner looking
// for the player's coin count finds nothing.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace eng {

namespace detail {
// The per-process mask, 64 bytes long; drawn from the OS random source at first use.
const std::array<std::uint8_t, 64>& protectMask();
void protectBytes(std::uint8_t* bytes, std::size_t n, std::size_t salt);
}  // namespace detail

template <typename T>
class Protected {
    static_assert(std::is_trivially_copyable_v<T>, "Protected<T> needs a trivially copyable T");

public:
    Protected() : Protected(T{}) {}
    Protected(T v) { set(v); }  // NOLINT: implicit on purpose, it stands in for T

    T get() const {
        std::array<std::uint8_t, sizeof(T)> b = bytes_;
        detail::protectBytes(b.data(), b.size(), salt());
        T v;
        std::memcpy(&v, b.data(), sizeof(T));
        return v;
    }
    void set(T v) {
        std::memcpy(bytes_.data(), &v, sizeof(T));
        detail::protectBytes(bytes_.data(), bytes_.size(), salt());
    }

    operator T() const { return get(); }  // NOLINT
    Protected& operator=(T v) {
        set(v);
        return *this;
    }
    Protected& operator+=(T v) { return *this = get() + v; }
    Protected& operator-=(T v) { return *this = get() - v; }
    Protected& operator++() { return *this = get() + 1; }
    Protected& operator--() { return *this = get() - 1; }

    // The stored bytes, for tests that prove the plain value is not among them.
    const std::array<std::uint8_t, sizeof(T)>& rawBytes() const { return bytes_; }

private:
    std::size_t salt() const { return sizeof(T) * 7; }
    std::array<std::uint8_t, sizeof(T)> bytes_{};
};

// The string form: the characters are masked one by one.
template <>
class Protected<std::string> {
public:
    Protected() = default;
    Protected(const std::string& v) { set(v); }  // NOLINT
    Protected(const char* v) { set(v); }         // NOLINT

    std::string get() const {
        std::string s = bytes_;
        detail::protectBytes(reinterpret_cast<std::uint8_t*>(s.data()), s.size(), 3);
        return s;
    }
    void set(const std::string& v) {
        bytes_ = v;
        detail::protectBytes(reinterpret_cast<std::uint8_t*>(bytes_.data()), bytes_.size(), 3);
    }
    operator std::string() const { return get(); }  // NOLINT
    Protected& operator=(const std::string& v) {
        set(v);
        return *this;
    }
    const std::string& rawBytes() const { return bytes_; }

private:
    std::string bytes_;
};

template <typename T>
bool operator==(const Protected<T>& a, const Protected<T>& b) {
    return a.get() == b.get();
}

}  // namespace eng
