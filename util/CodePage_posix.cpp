// The ANSI code page off Windows: the host writes Japanese text, so code page
// 932 (Shift_JIS with the Windows extensions) stands for it, through iconv.
#include <bit>
#include <cerrno>
#include <iconv.h>

#include <JwwGaibu/TextFile.h>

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

// Converts bytes through cd into out from position used on, growing out as
// needed; a byte that does not decode (EILSEQ, a character cut off at the end, or
// anything else) becomes U+FFFD and conversion goes on with the next byte.
// Returns the new used count.
size_t IconvAppend(iconv_t cd, std::string_view bytes, std::u16string& out, size_t used) {
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char* o = reinterpret_cast<char*>(out.data() + used);
    size_t oLeft = (out.size() - used) * sizeof(char16_t);
    const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    const int err = errno;
    used = out.size() - oLeft / sizeof(char16_t);
    if (r != static_cast<size_t>(-1)) break;
    if (err == E2BIG) {
      out.resize(out.size() + out.size() / 2 + 16);
      continue;
    }
    if (used == out.size()) out.resize(out.size() + 16);
    out[used++] = 0xFFFD;
    ++in;
    --inLeft;
  }
  return used;
}

// True when the converter reads every ASCII byte as itself, as code page 932
// does; checked once, on the system's own tables.
bool AsciiIsIdentity(iconv_t cd) {
  std::string ascii(128, '\0');
  for (int b = 0; b < 128; ++b) ascii[static_cast<size_t>(b)] = static_cast<char>(b);
  std::u16string out(ascii.size(), u'\0');
  out.resize(IconvAppend(cd, ascii, out, 0));
  iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
  if (out.size() != ascii.size()) return false;
  for (size_t b = 0; b < ascii.size(); ++b)
    if (out[b] != b) return false;
  return true;
}

// Shorter runs of ASCII between non-ASCII characters go through iconv with them.
constexpr size_t kMinAsciiRun = 256;

} // namespace

// Bytes that do not decode become U+FFFD, one per byte skipped; conversion then
// goes on with the next byte. Every byte gives at most one unit, so the output
// is sized once.
//
// Runs of ASCII, most of an exchange file, are widened directly. iconv sees only
// the pieces that start at a byte from 0x80 up and end before the next byte below
// 0x40: a second byte of a double-byte character is never below 0x40, so both ends
// of a piece are character boundaries and the result is that of the whole text.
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
    static const bool asciiDirect = AsciiIsIdentity(cd.Get());
    if (!asciiDirect) {
      out.resize(IconvAppend(cd.Get(), bytes, out, 0));
      return out;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    while (i < n) {
      if (b[i] < 0x80) {
        if (used + (n - i) > out.size()) out.resize(used + (n - i) + 1);
        char16_t* d = out.data() + used;
        size_t k = 0;
        while (i + k < n && b[i + k] < 0x80) {
          d[k] = b[i + k];
          ++k;
        }
        used += k;
        i += k;
        continue;
      }
      // The piece ends before a byte below 0x40 that begins a long enough run of
      // ASCII; a short run stays in the piece, as each call costs a little.
      size_t j = i + 1;
      for (;;) {
        while (j < n && b[j] >= 0x40) ++j;
        size_t k = j;
        while (k < n && b[k] < 0x80) ++k;
        if (k == n || k - j >= kMinAsciiRun) break;
        j = k;
      }
      used = IconvAppend(cd.Get(), bytes.substr(i, j - i), out, used);
      i = j;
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
