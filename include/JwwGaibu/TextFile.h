// Text files as lists of lines, in the encodings the host and the tool use:
// reading with byte-order-mark detection (otherwise the system's ANSI code page),
// writing with CR LF as UTF-8 with a mark or in the ANSI code page. Files are
// replaced whole: a temporary file in the same folder is renamed over the target.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace MyFunc {

enum class TTextEncoding {
  Ansi,    // no byte-order mark: the system's ANSI code page (932 off Windows)
  Utf8Bom, // EF BB BF
  Utf16LE, // FF FE
  Utf16BE, // FE FF
};

// Reads the whole file at path and decodes it by its byte-order mark (the mark is
// not part of the text). Bytes that do not decode become U+FFFD. Returns false
// when the file cannot be opened or read; text and encoding are then untouched.
bool ReadTextFile(std::u16string_view path, std::u16string& text, TTextEncoding& encoding);

// Calls f(std::u16string_view line) for every line of text, first to last. Lines
// end at CR LF, LF or a lone CR; the breaks are not part of the lines; a break at
// the very end adds no empty line.
template <class F> void ForEachLine(std::u16string_view text, F&& f) {
  size_t start = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      f(text.substr(start, i - start));
      i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) f(text.substr(start));
}

// Reads every byte of the file at path. Returns false when the file cannot be
// opened or read to its end (a folder included); bytes is then untouched.
bool ReadFileBytes(std::u16string_view path, std::string& bytes);

// Decodes bytes, the whole content of a text file, by its byte-order mark and
// calls sink(context, line) for every line, first to last: the same lines as
// ForEachLine on the text ReadTextFile gives, but decoded a block of lines at a
// time, so that the whole text is never held beside the bytes. The line view
// lasts until sink returns. Returns the encoding. An exception thrown by sink
// (or running out of memory) leaves the call and reaches the caller.
using TLineSink = void (*)(void* context, std::u16string_view line);
TTextEncoding ForEachLineOfBytes(std::string_view bytes, void* context, TLineSink sink);

// The same with f(std::u16string_view line).
template <class F> TTextEncoding ForEachLineOfBytes(std::string_view bytes, F&& f) {
  using Fn = std::remove_reference_t<F>;
  return ForEachLineOfBytes(
      bytes, const_cast<void*>(static_cast<const void*>(&f)),
      [](void* c, std::u16string_view line) { (*static_cast<Fn*>(c))(line); });
}

// The encoding that the byte-order mark at the start of bytes gives, and the
// mark's length in bytes (0 without a mark).
size_t DetectTextEncoding(std::string_view bytes, TTextEncoding& encoding);

std::vector<std::u16string> SplitLines(std::u16string_view text);

// How a file is written when it cannot be replaced through a temporary file
// beside it (the temporary file cannot be made, written or renamed over it).
enum class TWriteMode {
  ReplaceOnly,      // fail; the previous file at path, if any, is as it was
  ReplaceOrInPlace, // write path itself instead; when that fails too, the file at
                    // path is as it was (it could not be opened) or empty, never
                    // part of the text
};

// Writes every line followed by CR LF, as UTF-8 with the mark (utf8Bom) or in the
// ANSI code page (a character it cannot hold becomes "?"), replacing path whole.
// Returns false on any failure, leaving the file as mode says; no temporary file
// is ever left behind.
bool WriteTextFile(std::u16string_view path, std::span<const std::u16string> lines, bool utf8Bom,
                   TWriteMode mode = TWriteMode::ReplaceOnly);

// Decodes UTF-8 bytes (without a mark) as ReadTextFile does: strict, each
// maximal ill-formed subsequence one U+FFFD. Writes at most one unit per byte to
// out and returns the count. An ASCII byte always decodes to itself and is never
// part of an ill-formed subsequence, so bytes cut at ASCII bytes decode piece by
// piece to the same units as whole.
size_t DecodeUtf8Into(std::string_view bytes, char16_t* out);

// Conversions at the edges (files, console, system calls).
std::string Utf16ToUtf8(std::u16string_view s);     // lone surrogates become U+FFFD
std::u16string Utf8ToUtf16(std::string_view s);     // invalid bytes become U+FFFD
std::u16string AnsiToUtf16(std::string_view bytes); // invalid bytes become U+FFFD
std::string Utf16ToAnsi(std::u16string_view s);     // unmappable characters become "?"

// Whether AnsiToUtf16 reads every ASCII byte as itself (as every ANSI code page
// does, code page 932 included); checked once, on the system's own converter.
bool AnsiKeepsAscii();

} // namespace MyFunc
