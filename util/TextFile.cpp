// Text files: decoding by byte-order mark, UTF-8 and UTF-16 by hand (the same on
// every platform), whole-file writing with CR LF. The ANSI code page lives in
// CodePage_*.cpp, the file API in FileOps_*.cpp.
#include "TextFile.h"

#include <cstring>

#include "FileIo.h"

namespace MyFunc {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

// Appends the UTF-8 form of s to out; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, std::u16string_view s) {
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = s[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      if (c <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00u);
        ++i;
      } else {
        c = kReplacement;
      }
    }
    if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Strict UTF-8: overlong forms, surrogates and values above U+10FFFF do not
// decode. Each maximal ill-formed subsequence becomes one U+FFFD. The result has
// at most one unit per input byte, so out is sized once.
std::u16string DecodeUtf8(std::string_view s) {
  std::u16string out(s.size(), u'\0');
  size_t o = 0;
  const size_t n = s.size();
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = 0;
  char16_t* d = out.data();
  while (i < n) {
    // Runs of ASCII, the bulk of an exchange file, in a tight loop.
    while (i < n && b[i] < 0x80) d[o++] = b[i++];
    if (i == n) break;
    const unsigned lead = b[i];
    int need;
    unsigned lo = 0x80, hi = 0xBF; // range of the second byte
    uint32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
      need = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      need = 2;
      c = lead & 0x0F;
      if (lead == 0xE0) lo = 0xA0;
      if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      need = 3;
      c = lead & 0x07;
      if (lead == 0xF0) lo = 0x90;
      if (lead == 0xF4) hi = 0x8F;
    } else {
      d[o++] = kReplacement;
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < need; ++k, ++j) {
      if (j >= n || b[j] < (k == 0 ? lo : 0x80u) || b[j] > (k == 0 ? hi : 0xBFu)) {
        ok = false;
        break;
      }
      c = (c << 6) | (b[j] & 0x3Fu);
    }
    i = j;
    if (!ok) {
      d[o++] = kReplacement;
    } else if (c < 0x10000) {
      d[o++] = static_cast<char16_t>(c);
    } else {
      c -= 0x10000;
      d[o++] = static_cast<char16_t>(0xD800 + (c >> 10));
      d[o++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
  }
  out.resize(o);
  return out;
}

// UTF-16 in either byte order; an odd last byte becomes U+FFFD. Lone surrogates
// are kept: the text is UTF-16 code units as the file holds them.
std::u16string DecodeUtf16(std::string_view s, bool bigEndian) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  const size_t units = s.size() / 2;
  std::u16string out(units + (s.size() % 2), u'\0');
  for (size_t k = 0; k < units; ++k) {
    const unsigned b0 = b[2 * k], b1 = b[2 * k + 1];
    out[k] = static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
  }
  if (s.size() % 2) out[units] = kReplacement;
  return out;
}

std::u16string DecodeText(std::string_view bytes, TTextEncoding& encoding) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    encoding = TTextEncoding::Utf8Bom;
    return DecodeUtf8(bytes.substr(3));
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    encoding = TTextEncoding::Utf16LE;
    return DecodeUtf16(bytes.substr(2), false);
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
    encoding = TTextEncoding::Utf16BE;
    return DecodeUtf16(bytes.substr(2), true);
  }
  encoding = TTextEncoding::Ansi;
  return AnsiToUtf16(bytes);
}

// Text is gathered and encoded in blocks of whole lines, and written in large
// pieces, so that a file of a million lines costs few system calls.
constexpr size_t kEncodeBlock = 1 << 18; // UTF-16 units
constexpr size_t kWriteBlock = 1 << 20;  // bytes

} // namespace

bool ReadTextFile(std::u16string_view path, std::u16string& text, TTextEncoding& encoding) {
  try {
    std::u16string decoded;
    TTextEncoding enc = TTextEncoding::Ansi;
    {
      std::string bytes;
      if (!FileIo::ReadAll(path, bytes)) return false;
      decoded = DecodeText(bytes, enc);
    } // the raw bytes are released before the caller walks the text
    text.swap(decoded);
    encoding = enc;
    return true;
  } catch (...) {
    return false;
  }
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  ForEachLine(text, [&lines](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

bool WriteTextFile(std::u16string_view path, std::span<const std::u16string> lines, bool utf8Bom) {
  try {
    FileIo::TReplaceWriter writer(path);
    if (!writer.Ok()) return false;
    std::string bytes;
    bytes.reserve(kWriteBlock + kEncodeBlock * 3);
    std::u16string block;
    if (utf8Bom) bytes = "\xEF\xBB\xBF";
    for (const std::u16string& line : lines) {
      if (utf8Bom) {
        AppendUtf8(bytes, line);
        bytes += "\r\n";
      } else {
        block += line;
        block += u"\r\n";
        if (block.size() >= kEncodeBlock) {
          bytes += Utf16ToAnsi(block);
          block.clear();
        }
      }
      if (bytes.size() >= kWriteBlock) {
        if (!writer.Write(bytes)) return false;
        bytes.clear();
      }
    }
    if (!block.empty()) bytes += Utf16ToAnsi(block);
    if (!bytes.empty() && !writer.Write(bytes)) return false;
    return writer.Commit();
  } catch (...) {
    return false; // the writer's destructor has removed the temporary file
  }
}

std::string Utf16ToUtf8(std::u16string_view s) {
  try {
    std::string out;
    out.reserve(s.size());
    AppendUtf8(out, s);
    return out;
  } catch (...) {
    return {};
  }
}

std::u16string Utf8ToUtf16(std::string_view s) {
  try {
    return DecodeUtf8(s);
  } catch (...) {
    return {};
  }
}

} // namespace MyFunc
