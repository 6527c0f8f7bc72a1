// The system's ANSI code page on Windows (CP_ACP), through the system's own
// converters. A system whose ANSI code page is UTF-8 uses the portable UTF-8
// routines, so that invalid bytes still become U+FFFD.
#include <windows.h>

#include <algorithm>

#include <JwwGaibu/TextFile.h>

namespace MyFunc {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Appends the decoding of bytes; false when some byte does not decode.
bool DecodeStrict(std::string_view bytes, std::u16string& out) {
  if (bytes.empty()) return true;
  const int len = static_cast<int>(bytes.size());
  const int n = ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), len, nullptr, 0);
  if (n <= 0) return false;
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(n));
  return ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), len,
                               reinterpret_cast<LPWSTR>(out.data() + at), n) == n;
}

// Length of the character that starts at b[i] (1, or 2 for a lead byte).
size_t CharLen(UINT cp, const std::string_view b, size_t i) {
  return (::IsDBCSLeadByteEx(cp, static_cast<BYTE>(b[i])) && i + 1 < b.size()) ? 2 : 1;
}

} // namespace

std::u16string AnsiToUtf16(std::string_view bytes) {
  try {
    const UINT cp = ::GetACP();
    if (cp == CP_UTF8) return Utf8ToUtf16(bytes);
    std::u16string out;
    out.reserve(bytes.size());
    // Blocks of whole characters: a clean block converts in one call; in a block
    // that holds an undecodable byte every character is converted on its own,
    // and a byte that does not decode becomes U+FFFD and is skipped alone.
    constexpr size_t kBlock = 1 << 16;
    size_t i = 0;
    while (i < bytes.size()) {
      size_t end = i;
      while (end < bytes.size() && end - i < kBlock) end += CharLen(cp, bytes, end);
      if (end > bytes.size()) end = bytes.size();
      const size_t keep = out.size();
      if (!DecodeStrict(bytes.substr(i, end - i), out)) {
        out.resize(keep);
        size_t k = i;
        while (k < end) {
          const size_t len = std::min(CharLen(cp, bytes, k), end - k);
          const size_t at = out.size();
          if (DecodeStrict(bytes.substr(k, len), out)) {
            k += len;
          } else {
            out.resize(at);
            out.push_back(0xFFFD);
            ++k;
          }
        }
      }
      i = end;
    }
    return out;
  } catch (...) {
    return {};
  }
}

// A character the code page cannot hold becomes "?", one per character: a
// surrogate pair or a lone surrogate is replaced before the system sees it.
std::string Utf16ToAnsi(std::u16string_view s) {
  try {
    const UINT cp = ::GetACP();
    if (cp == CP_UTF8) return Utf16ToUtf8(s);
    std::u16string clean;
    bool hasSurrogate = false;
    for (char16_t c : s)
      if (c >= 0xD800 && c <= 0xDFFF) {
        hasSurrogate = true;
        break;
      }
    if (hasSurrogate) {
      clean.reserve(s.size());
      for (size_t i = 0; i < s.size(); ++i) {
        if (IsHigh(s[i]) && i + 1 < s.size() && IsLow(s[i + 1])) {
          clean.push_back(u'?');
          ++i;
        } else {
          clean.push_back((s[i] >= 0xD800 && s[i] <= 0xDFFF) ? u'?' : s[i]);
        }
      }
      s = clean;
    }
    std::string out;
    constexpr size_t kBlock = 1 << 20;
    for (size_t i = 0; i < s.size(); i += kBlock) {
      const std::u16string_view part = s.substr(i, kBlock);
      const auto* w = reinterpret_cast<LPCWCH>(part.data());
      const int len = static_cast<int>(part.size());
      const int n =
          ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, len, nullptr, 0, "?", nullptr);
      if (n <= 0) continue;
      const size_t at = out.size();
      out.resize(at + static_cast<size_t>(n));
      const int m = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, w, len, out.data() + at, n,
                                          "?", nullptr);
      out.resize(at + static_cast<size_t>(m > 0 ? m : 0));
    }
    return out;
  } catch (...) {
    return {};
  }
}

} // namespace MyFunc
