// What the two programs for tool authors need from the system at their edges:
// their arguments and file names as UTF-8, a standard output that passes bytes
// through unchanged, and the refusal of what is no file, on POSIX systems and on
// Windows alike. Not part of the installed library.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace JwcTools {

// The program's arguments in UTF-8, argv[0] included. On Windows they are taken
// from the wide command line, so that a file name in any script (a Japanese
// folder on a Western system, or a name outside code page 932 on a Japanese one)
// arrives whole; elsewhere they are argv as given.
std::vector<std::string> Utf8Args(int argc, char** argv);

// Utf8Args as an argv: Count() arguments at Argv(), argv[0] included.
class TUtf8Argv {
public:
  TUtf8Argv(int argc, char** argv);
  TUtf8Argv(const TUtf8Argv&) = delete;
  TUtf8Argv& operator=(const TUtf8Argv&) = delete;

  int Count() const { return static_cast<int>(argv_.size()); }
  const char* const* Argv() const { return argv_.data(); }

private:
  std::vector<std::string> args_;
  std::vector<const char*> argv_;
};

// What is at a UTF-8 path that is there but is no regular file ("a folder",
// "a FIFO", ...); nullptr for a regular file and for nothing at all. Asked before
// anything opens the path: opening a FIFO would wait for a writer.
const char* NotAFile(const std::string& utf8Path);

// fopen with a UTF-8 file name (on Windows through its UTF-16 form).
FILE* OpenFile(const std::string& utf8Path, const char* mode);

// A message on standard error: format and its arguments as for printf, in UTF-8,
// printed so that it reads right on the console (MyFunc::PrintText: on Windows a
// Japanese file name in a code page 932 console included).
#if defined(__MINGW32__)
[[gnu::format(gnu_printf, 1, 2)]]
#elif defined(__GNUC__)
[[gnu::format(printf, 1, 2)]]
#endif
void PrintError(const char* format, ...);

// Standard output writes its bytes as they are: on Windows it would otherwise
// turn every LF into CR LF, and the JSON or SVG would differ from the one the
// same program prints elsewhere.
void BinaryStdout();

} // namespace JwcTools
