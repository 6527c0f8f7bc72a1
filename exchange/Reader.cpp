// The file frame of the line parser: a line of text, the lines of a piece of a
// file's bytes in UTF-8 (each tried on the byte fast path, ReaderFast.cpp, then
// tokenized), and the lines in the ANSI code page, read in windows whose ASCII
// lines go to the byte parser as they are and whose other lines are decoded
// together. The pieces of a file and the second thread that reads them are in
// TempFile.cpp.
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "NumberKit.h"
#include "Reader.h"

namespace JwwGaibu {

void TJGdataReader::Line(TJGdata& jg, std::u16string_view line) {
  if (line.empty()) return;
  // The tokens of a line are never longer than the line; short lines are tokenized
  // on the stack, longer ones in a buffer of their own length.
  constexpr size_t kSmall = 1024;
  char16_t small[kSmall];
  std::u16string big;
  char16_t* out = small;
  if (line.size() > kSmall) {
    big.resize(line.size());
    out = big.data();
  }
  TLineTokens t;
  TokenizeLine(line, out, t);
  Tokens(jg, t);
}

void TJGdataReader::Tokens(TJGdata& jg, const TLineTokens& t) {
  if (t.n == 1 && t.begin[1] == 0) return; // only blanks, control units or a quote
  if (!StateLine(jg, t)) EntityLine(jg, t);
}

void TJGdataReader::Utf8Lines(TJGdata& jg, std::string_view bytes, bool fast) {
  // A line of UTF-8 never decodes to more units than it has bytes: the tokenizer
  // takes at most kSmall bytes into the buffer on the stack, and a line it finds
  // no end of within them is tokenized again in a buffer of its own length.
  constexpr size_t kSmall = 1024;
  char16_t small[kSmall];
  std::u16string big;
  TLineTokens t;
  const char* const b = bytes.data();
  const size_t end = bytes.size();
  size_t i = 0;
  while (i < end) {
    const size_t rest = end - i;
    if (fast && FastLine(jg, b + i, b + end, i, small, kSmall)) continue;
    const size_t take = rest < kSmall ? rest : kSmall;
    size_t len = TokenizeUtf8Line(std::string_view(b + i, take), small, t);
    if (len == take && take < rest) {
      // A line longer than the buffer.
      len = LineEnd(bytes, i) - i;
      if (big.size() < len) big.resize(len);
      TokenizeUtf8Line(std::string_view(b + i, len), big.data(), t);
    }
    // An empty line (the LF of a CR LF among them) holds no token.
    if (len > 0) Tokens(jg, t);
    i += len + 1;
  }
}

void ParseLine(TJGdata& jg, std::u16string_view line) { TJGdataReader::Line(jg, line); }

void ParseUtf8Lines(TJGdata& jg, std::string_view bytes) {
  TJGdataReader::Utf8Lines(jg, bytes, true);
}

void ParseUtf8LinesTokenized(TJGdata& jg, std::string_view bytes) {
  TJGdataReader::Utf8Lines(jg, bytes, false);
}

namespace {

// Where the line that holds the byte at at starts: after the last CR or LF
// before it, but not before from.
size_t LineStart(std::string_view bytes, size_t from, size_t at) {
  while (at > from && bytes[at - 1] != '\n' && bytes[at - 1] != '\r') --at;
  return at;
}

// After the break of the line that ends at stop (CR LF counts as one).
size_t AfterBreak(std::string_view bytes, size_t stop) {
  if (stop >= bytes.size()) return stop;
  return stop + (bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n' ? 2 : 1);
}

} // namespace

void ParseAnsiLines(TJGdata& jg, std::string_view bytes) {
  // ASCII bytes read the same in the ANSI code page as in UTF-8: a run of lines
  // of ASCII goes to the byte parser as it is. The other lines of a window are
  // decoded together, each ended by LF (no character of the code page holds a
  // line break, nor is one cut by it, so this is their decoding one by one),
  // written as UTF-8 and read by the byte parser too, each in its place.
  constexpr size_t kWindow = size_t{1} << 18;
  struct TPart {
    size_t start, next; // next: after its break
    bool ascii;
  };
  std::vector<TPart> parts;
  std::vector<std::string_view> decoded;
  std::string others, utf8;
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    const size_t window = i;
    parts.clear();
    others.clear();
    size_t expected = 0; // lines in others
    while (i < n && i - window < kWindow) {
      const size_t high = NextHighByte(bytes, i);
      if (high == n) {
        parts.push_back({i, n, true});
        i = n;
        break;
      }
      const size_t start = LineStart(bytes, i, high);
      if (start > i) parts.push_back({i, start, true});
      const size_t stop = LineEnd(bytes, high);
      others.append(bytes.data() + start, stop - start);
      others += '\n';
      i = AfterBreak(bytes, stop);
      parts.push_back({start, i, false});
      ++expected;
    }
    if (expected == 0) {
      ParseUtf8Lines(jg, bytes.substr(window, i - window));
      continue;
    }
    utf8 = MyFunc::Utf16ToUtf8(MyFunc::AnsiToUtf16(others));
    decoded.clear();
    for (size_t at = 0; at < utf8.size();) {
      const size_t stop = LineEnd(utf8, at);
      decoded.push_back(std::string_view(utf8).substr(at, stop - at));
      at = AfterBreak(utf8, stop);
    }
    if (decoded.size() != expected) {
      // A converter that made a line break of something else: the window decoded whole.
      const std::u16string text = MyFunc::AnsiToUtf16(bytes.substr(window, i - window));
      MyFunc::ForEachLine(text, [&jg](std::u16string_view line) { ParseLine(jg, line); });
      continue;
    }
    size_t d = 0;
    for (const TPart& part : parts)
      ParseUtf8Lines(jg,
                     part.ascii ? bytes.substr(part.start, part.next - part.start) : decoded[d++]);
  }
}

void TJGdata::ParseTempLine(std::u16string_view line) {
  try {
    TJGdataReader::Line(*this, line);
  } catch (...) {
    // Out of memory for one line: the line is dropped, the model stays as it was
    // after the last complete append.
  }
}

} // namespace JwwGaibu
