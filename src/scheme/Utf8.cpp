/*
 * Checks, builds and shortens UTF-8 byte strings for paint texts read from and written to files.
 * IsValid decodes each sequence in turn and fails at the first that breaks the UTF-8 rules. Append
 * writes the one to four bytes of a single code point, and Cut shortens a string at a character
 * boundary.
 */
#include "scheme/Utf8.h"

namespace Utf8 {

bool IsValid(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        char32_t cp;
        // The lead bytes C0 and C1 are left out because they can only begin overlong two-byte
        // forms, and F5 and above because they would go past U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF) length = 2, cp = lead & 0x1Fu;
        else if (lead >= 0xE0 && lead <= 0xEF) length = 3, cp = lead & 0x0Fu;
        else if (lead >= 0xF0 && lead <= 0xF4) length = 4, cp = lead & 0x07u;
        else return false;
        if (n - i < length) return false;
        for (size_t k = 1; k < length; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i + k] & 0x3Fu);
        }
        // This catches overlong forms: E0 80 80 decodes to 0, which is below 0x800, and is
        // refused.
        const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cut(std::string text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t end = maxBytes;
    // Back off continuation bytes so the cut falls before a lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

} // namespace Utf8
