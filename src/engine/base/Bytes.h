#pragma once
// Raw bytes as the engine passes them around: an owned buffer and a read-only view, with the
// two conversions to and from text that callers need most.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline Bytes toBytes(std::string_view text) {
    auto view = asBytes(text);
    return Bytes(view.begin(), view.end());
}
inline std::string toText(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace eng
