// Strings across the C interface: UTF-16 code units inside, UTF-8 outside, with a
// lone surrogate in its three-byte form (WTF-8) so that every text of the host
// goes out and comes back unchanged.
#pragma once

#include <string>
#include <string_view>

namespace JwgCapi {

// Appends the WTF-8 form of s to out.
void AppendWtf8(std::u16string_view s, std::string& out);
// The code units of UTF-8 or WTF-8 bytes; false (out unspecified) when the bytes
// are not that: a stray or missing continuation byte, an overlong form, a value
// beyond U+10FFFF.
bool DecodeWtf8(std::string_view bytes, std::u16string& out);

} // namespace JwgCapi
