// The ANSI code page off Windows: the host writes Japanese text, so code page
// 932 (Shift_JIS with the Windows extensions) stands for it, through iconv.
#include <bit>
#include <cerrno>
#include <iconv.h>

#include "TextFile.h"

namespace MyFunc {

namespace {

constexpr const char* kAnsi = "CP932";
constexpr const char* kUtf16 = std::endian::native == std::endian::big ? "UTF-16BE" : "UTF-16LE";

class TIconv {
public:
  TIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~TIconv() {
    if (Ok()) iconv_close(cd_);
  }
  TIconv(const TIconv&) = delete;
  TIconv& operator=(const TIconv&) = delete;
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return cd_; }

private:
  iconv_t cd_;
};

// Characters that iconv's CP932 writes as a look-alike which reads back as
// another character (yen sign as backslash, overline as tilde, wave dash as
// full-width tilde, ...). Windows holds none of them in code page 932 either.
bool IsOneWay(char16_t c) {
  switch (c) {
  case 0x00A2:
  case 0x00A3:
  case 0x00A5:
  case 0x00AC:
  case 0x2014:
  case 0x2016:
  case 0x203E:
  case 0x2212:
  case 0x301C:
    return true;
  default:
    return false;
  }
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

} // namespace

// Bytes that do not decode become U+FFFD, one per byte skipped; conversion then
// goes on with the next byte. Every byte gives at most one unit, so the output
// is sized once.
std::u16string AnsiToUtf16(std::string_view bytes) {
  try {
    std::u16string out(bytes.size() + 1, u'\0');
    size_t used = 0;
    TIconv cd(kUtf16, kAnsi);
    if (!cd.Ok()) {
      // No CP932 converter on this system: ASCII still reads.
      for (unsigned char b : bytes) out[used++] = b < 0x80 ? b : 0xFFFD;
      out.resize(used);
      return out;
    }
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
      char* o = reinterpret_cast<char*>(out.data() + used);
      size_t oLeft = (out.size() - used) * sizeof(char16_t);
      const size_t r = iconv(cd.Get(), &in, &inLeft, &o, &oLeft);
      const int err = errno;
      used = out.size() - oLeft / sizeof(char16_t);
      if (r != static_cast<size_t>(-1)) break;
      if (err == E2BIG) {
        out.resize(out.size() + out.size() / 2 + 16);
        continue;
      }
      // EILSEQ (a byte that maps to nothing), EINVAL (a character cut off at the
      // end) or anything else: mark one byte and go on past it.
      if (used == out.size()) out.resize(out.size() + 16);
      out[used++] = 0xFFFD;
      ++in;
      --inLeft;
    }
    out.resize(used);
    return out;
  } catch (...) {
    return {};
  }
}

// A character that code page 932 cannot hold becomes "?", one per character (a
// surrogate pair is one character; a lone surrogate is one too), as on Windows
// without best-fit mapping.
std::string Utf16ToAnsi(std::u16string_view s) {
  try {
    std::string out(s.size() * 2 + 16, '\0');
    size_t used = 0;
    std::u16string held;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] < 0xA2 || !IsOneWay(s[i])) continue;
      if (held.empty()) held.assign(s);
      held[i] = u'?';
    }
    if (!held.empty()) s = held;
    TIconv cd(kAnsi, kUtf16);
    if (!cd.Ok()) {
      for (size_t i = 0; i < s.size(); ++i) {
        out[used++] = s[i] < 0x80 ? static_cast<char>(s[i]) : '?';
        if (IsHigh(s[i]) && i + 1 < s.size() && IsLow(s[i + 1])) ++i;
      }
      out.resize(used);
      return out;
    }
    char* in = reinterpret_cast<char*>(const_cast<char16_t*>(s.data()));
    size_t inLeft = s.size() * sizeof(char16_t);
    while (inLeft > 0) {
      char* o = out.data() + used;
      size_t oLeft = out.size() - used;
      const size_t r = iconv(cd.Get(), &in, &inLeft, &o, &oLeft);
      const int err = errno;
      used = out.size() - oLeft;
      if (r != static_cast<size_t>(-1)) break;
      if (err == E2BIG) {
        out.resize(out.size() + out.size() / 2 + 16);
        continue;
      }
      if (used == out.size()) out.resize(out.size() + 16);
      out[used++] = '?';
      const size_t at = s.size() - inLeft / sizeof(char16_t);
      const size_t skip = (IsHigh(s[at]) && at + 1 < s.size() && IsLow(s[at + 1])) ? 2 : 1;
      in += skip * sizeof(char16_t);
      inLeft -= skip * sizeof(char16_t);
    }
    out.resize(used);
    return out;
  } catch (...) {
    return {};
  }
}

} // namespace MyFunc
