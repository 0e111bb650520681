#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Small UTF-8 helpers for names that come from files.
namespace Utf8 {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool IsValid(std::string_view text);

// Appends the UTF-8 form of one code point (a valid scalar value).
void Append(std::string& out, char32_t codePoint);

// `text` cut to at most `maxBytes` without splitting a character.
std::string Cut(std::string text, size_t maxBytes);

} // namespace Utf8
