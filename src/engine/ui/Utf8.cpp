/*
 * Decodes front to back: the lead byte sets a sequence's length and the smallest value that length
 * may carry, continuation bytes add six bits each, and the result is checked once the sequence
 * ends.
 */
#include "engine/ui/Utf8.h"

#include <cstddef>
#include <cstdint>

namespace eng {

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    // Each code point uses up at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            // `smallest` exposes overlong forms: C0 80 decodes to 0, below 0x80, and is replaced.
            length = 2, cp = lead & 0x1F, smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0F, smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07, smallest = 0x10000;
        } else {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        // A cut sequence replaces only the bytes it has, so the next character survives.
        int taken = 1;
        while (taken < length && i + static_cast<std::size_t>(taken) < text.size() &&
               continuation(static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]))) {
            // For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(taken)]) & 0x3F);
            ++taken;
        }
        i += static_cast<std::size_t>(taken);
        const bool whole = taken == length;
        const bool valid = whole && cp >= smallest && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        out.push_back(valid ? cp : kReplacementCharacter);
    }
    return out;
}

}  // namespace eng
