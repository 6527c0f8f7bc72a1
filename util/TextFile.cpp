// Text files: decoding by byte-order mark, UTF-8 and UTF-16 by hand (the same on
// every platform), whole-file writing with CR LF. The ANSI code page lives in
// CodePage_*.cpp, the file API in FileOps_*.cpp.
#include <JwwGaibu/TextFile.h>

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
// decode. Each maximal ill-formed subsequence becomes one U+FFFD. Writes at most
// one unit per input byte to d and returns the count.
size_t DecodeUtf8To(std::string_view s, char16_t* d) {
  size_t o = 0;
  const size_t n = s.size();
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  size_t i = 0;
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
  return o;
}

std::u16string DecodeUtf8(std::string_view s) {
  std::u16string out(s.size(), u'\0');
  out.resize(DecodeUtf8To(s, out.data()));
  return out;
}

// UTF-16 in either byte order; an odd last byte becomes U+FFFD. Lone surrogates
// are kept: the text is UTF-16 code units as the file holds them. Writes
// (size + 1) / 2 units to d and returns the count.
size_t DecodeUtf16To(std::string_view s, bool bigEndian, char16_t* d) {
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  const size_t units = s.size() / 2;
  for (size_t k = 0; k < units; ++k) {
    const unsigned b0 = b[2 * k], b1 = b[2 * k + 1];
    d[k] = static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
  }
  if (s.size() % 2) d[units] = kReplacement;
  return units + s.size() % 2;
}

std::u16string DecodeUtf16(std::string_view s, bool bigEndian) {
  std::u16string out((s.size() + 1) / 2, u'\0');
  DecodeUtf16To(s, bigEndian, out.data());
  return out;
}

} // namespace

size_t DecodeUtf8Into(std::string_view bytes, char16_t* out) { return DecodeUtf8To(bytes, out); }

size_t DetectTextEncoding(std::string_view bytes, TTextEncoding& encoding) {
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    encoding = TTextEncoding::Utf8Bom;
    return 3;
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
    encoding = TTextEncoding::Utf16LE;
    return 2;
  }
  if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
    encoding = TTextEncoding::Utf16BE;
    return 2;
  }
  encoding = TTextEncoding::Ansi;
  return 0;
}

namespace {

std::u16string DecodeText(std::string_view bytes, TTextEncoding& encoding) {
  const size_t mark = DetectTextEncoding(bytes, encoding);
  switch (encoding) {
  case TTextEncoding::Utf8Bom:
    return DecodeUtf8(bytes.substr(mark));
  case TTextEncoding::Utf16LE:
    return DecodeUtf16(bytes.substr(mark), false);
  case TTextEncoding::Utf16BE:
    return DecodeUtf16(bytes.substr(mark), true);
  case TTextEncoding::Ansi:
    break;
  }
  return AnsiToUtf16(bytes);
}

// Where a block of whole lines ends in bytes[start, end), as a byte position; start
// when no line is whole yet. A line is whole after an LF, or after a CR that is
// not the last unit seen (the unit after it decides whether it is CR LF). For
// UTF-16 the units are two bytes from start, in the file's byte order; start is
// even from the mark.
size_t WholeLinesEnd(std::string_view bytes, size_t start, size_t end, TTextEncoding encoding) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  if (encoding == TTextEncoding::Utf16LE || encoding == TTextEncoding::Utf16BE) {
    const bool be = encoding == TTextEncoding::Utf16BE;
    auto unit = [&](size_t k) {
      const unsigned b0 = b[start + 2 * k], b1 = b[start + 2 * k + 1];
      return be ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    const size_t units = (end - start) / 2;
    if (units == 0) return start;
    if (unit(units - 1) == u'\n') return start + 2 * units;
    for (size_t k = units - 1; k-- > 0;) {
      const unsigned c = unit(k);
      if (c == u'\n' || c == u'\r') return start + 2 * (k + 1);
    }
    return start;
  }
  if (end == start) return start;
  if (b[end - 1] == '\n') return end;
  for (size_t k = end - 1; k-- > start;)
    if (b[k] == '\n' || b[k] == '\r') return k + 1;
  return start;
}

// Appends the decoding of bytes (whole lines, no mark) to text, reusing its room.
void DecodeBlock(std::string_view bytes, TTextEncoding encoding, std::u16string& text) {
  switch (encoding) {
  case TTextEncoding::Utf8Bom:
    if (text.size() < bytes.size()) text.resize(bytes.size());
    text.resize(DecodeUtf8To(bytes, text.data()));
    return;
  case TTextEncoding::Utf16LE:
  case TTextEncoding::Utf16BE:
    text.resize((bytes.size() + 1) / 2);
    DecodeUtf16To(bytes, encoding == TTextEncoding::Utf16BE, text.data());
    return;
  case TTextEncoding::Ansi:
    break;
  }
  text = AnsiToUtf16(bytes);
}

// Bytes are decoded in blocks of this size (more for a longer line).
constexpr size_t kDecodeBlock = 1 << 18;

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
      TByteBuffer bytes;
      if (!FileIo::ReadAll(path, bytes)) return false;
      decoded = DecodeText(bytes.View(), enc);
    } // the raw bytes are released before the caller walks the text
    text.swap(decoded);
    encoding = enc;
    return true;
  } catch (...) {
    return false;
  }
}

bool ReadFileBytes(std::u16string_view path, std::string& bytes) {
  try {
    TByteBuffer buf;
    if (!FileIo::ReadAll(path, buf)) return false;
    bytes.assign(buf.View());
    return true;
  } catch (...) {
    return false;
  }
}

bool ReadFileBytes(std::u16string_view path, TByteBuffer& bytes) {
  try {
    return FileIo::ReadAll(path, bytes);
  } catch (...) {
    return false;
  }
}

TTextEncoding ForEachLineOfBytes(std::string_view bytes, void* context, TLineSink sink) {
  TTextEncoding enc = TTextEncoding::Ansi;
  size_t start = DetectTextEncoding(bytes, enc);
  const size_t n = bytes.size();
  std::u16string text;
  while (start < n) {
    // A block of whole lines; a line longer than the block doubles it until the
    // line fits, so that a line of megabytes is still scanned a few times only.
    size_t want = kDecodeBlock, cut = n;
    while (n - start > want) {
      cut = WholeLinesEnd(bytes, start, start + want, enc);
      if (cut > start) break;
      want *= 2;
      cut = n;
    }
    DecodeBlock(bytes.substr(start, cut - start), enc, text);
    ForEachLine(text, [context, sink](std::u16string_view line) { sink(context, line); });
    start = cut;
  }
  return enc;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  ForEachLine(text, [&lines](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

namespace {

// Encodes lines as WriteTextFile describes and hands the bytes to writer in large
// pieces; false as soon as the writer refuses one.
template <class W> bool EncodeTo(W& writer, std::span<const std::u16string> lines, bool utf8Bom) {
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
}

} // namespace

bool WriteTextFile(std::u16string_view path, std::span<const std::u16string> lines, bool utf8Bom,
                   TWriteMode mode) {
  try {
    FileIo::TReplaceWriter writer(path);
    if (writer.Ok() && EncodeTo(writer, lines, utf8Bom)) return true;
  } catch (...) {
    // the writer's destructor has removed the temporary file
  }
  if (mode != TWriteMode::ReplaceOrInPlace) return false;
  try {
    FileIo::TInPlaceWriter writer(path);
    return writer.Ok() && EncodeTo(writer, lines, utf8Bom);
  } catch (...) {
    return false;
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

bool AnsiKeepsAscii() {
  static const bool keeps = [] {
    std::string ascii(128, '\0');
    for (size_t b = 0; b < ascii.size(); ++b) ascii[b] = static_cast<char>(b);
    const std::u16string text = AnsiToUtf16(ascii);
    if (text.size() != ascii.size()) return false;
    for (size_t b = 0; b < text.size(); ++b)
      if (text[b] != b) return false;
    return true;
  }();
  return keeps;
}

std::u16string Utf8ToUtf16(std::string_view s) {
  try {
    return DecodeUtf8(s);
  } catch (...) {
    return {};
  }
}

} // namespace MyFunc
