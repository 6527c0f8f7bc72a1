// The programs' input and output files, the same on every platform: the file
// names reach the system through ProgramArgs' OpenFile.
#include "ProgramIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "ProgramArgs.h"

namespace JwcTools {

namespace {

// The system's words for the error of the first call that failed.
void Fails(int error, std::string& why) {
  if (why.empty()) why = error != 0 ? std::strerror(error) : "an error of the system";
}

} // namespace

std::string WhyNotRead(const std::string& utf8Path) {
  if (const char* what = NotAFile(utf8Path)) return std::string("it is ") + what + ", not a file";
  errno = 0;
  FILE* f = OpenFile(utf8Path, "rb");
  if (!f) {
    std::string why;
    Fails(errno, why);
    return why;
  }
  std::fclose(f);
  return "a read error part-way: it could not be read whole";
}

bool WriteWhole(const std::string& utf8Path, std::string_view bytes, std::string& why) {
  why.clear();
  const bool toStdout = utf8Path == "-";
  errno = 0;
  FILE* f = toStdout ? stdout : OpenFile(utf8Path, "wb");
  if (!f) {
    Fails(errno, why);
    return false;
  }
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) Fails(errno, why);
  // A write that failed part-way inside the stream's buffer shows only here:
  // fflush has nothing left to write and succeeds.
  errno = 0;
  if (std::fflush(f) != 0 || std::ferror(f)) Fails(errno, why);
  errno = 0;
  if (std::fclose(f) != 0) Fails(errno, why);
  if (why.empty()) return true;
  if (!toStdout && MyFunc::PathKind(MyFunc::Utf8ToUtf16(utf8Path)) == MyFunc::TPathKind::File)
    MyFunc::DeleteFileSafe(MyFunc::Utf8ToUtf16(utf8Path));
  return false;
}

} // namespace JwcTools
