// Messages on Windows. A console is written through its UTF-16 interface, so
// that a Japanese message reads right in a code page 932 console as in any
// other; a file or a pipe gets the console's code page, in which the console and
// `type` read it back. UTF-8 bytes, as elsewhere, would come out garbled in both.
#include <windows.h>

#include <io.h>

#include <JwwGaibu/Program.h>

namespace MyFunc {

namespace {

bool WriteToConsole(HANDLE console, std::u16string_view text) {
  const wchar_t* at = reinterpret_cast<const wchar_t*>(text.data());
  size_t left = text.size();
  while (left > 0) {
    // A console takes a large text in pieces.
    const DWORD piece = static_cast<DWORD>(left < 8192 ? left : 8192);
    DWORD written = 0;
    if (!::WriteConsoleW(console, at, piece, &written, nullptr) || written == 0) return false;
    at += written;
    left -= written;
  }
  return true;
}

std::string InCodePage(UINT cp, std::u16string_view text) {
  if (text.empty()) return {};
  const wchar_t* wide = reinterpret_cast<const wchar_t*>(text.data());
  const int len = static_cast<int>(text.size());
  // A character the code page lacks becomes "?", not a look-alike ("é" is not
  // "e"); the UTF code pages take neither flag nor replacement (and lack none).
  const bool utf = cp == CP_UTF8 || cp == CP_UTF7;
  const DWORD flags = utf ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* replacement = utf ? nullptr : "?";
  const int n = ::WideCharToMultiByte(cp, flags, wide, len, nullptr, 0, replacement, nullptr);
  if (n <= 0) return {};
  std::string bytes(static_cast<size_t>(n), '\0');
  if (::WideCharToMultiByte(cp, flags, wide, len, bytes.data(), n, replacement, nullptr) != n)
    return {};
  return bytes;
}

} // namespace

bool PrintText(FILE* stream, std::u16string_view text) {
  try {
    if (std::fflush(stream) != 0) return false;
    const int fd = _fileno(stream);
    const intptr_t os = fd >= 0 ? _get_osfhandle(fd) : -1;
    DWORD mode = 0;
    if (os != -1 && ::GetConsoleMode(reinterpret_cast<HANDLE>(os), &mode))
      return WriteToConsole(reinterpret_cast<HANDLE>(os), text);
    UINT cp = ::GetConsoleOutputCP();
    if (cp == 0) cp = ::GetACP();
    const std::string bytes = InCodePage(cp, text);
    if (bytes.empty() && !text.empty()) return false;
    const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fflush(stream) == 0 && whole;
  } catch (...) {
    return false;
  }
}

} // namespace MyFunc
