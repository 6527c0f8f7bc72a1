// ProgramArgs on every system: the argv of the UTF-8 arguments, and the refusal
// of a path that is no regular file.
#include "ProgramArgs.h"

#include <cstdarg>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/Program.h>
#include <JwwGaibu/TextFile.h>

namespace JwcTools {

TUtf8Argv::TUtf8Argv(int argc, char** argv) : args_(Utf8Args(argc, argv)) {
  argv_.reserve(args_.size());
  for (const std::string& arg : args_) argv_.push_back(arg.c_str());
}

const char* NotAFile(const std::string& utf8Path) {
  const MyFunc::TPathKind kind = MyFunc::PathKind(MyFunc::Utf8ToUtf16(utf8Path));
  if (kind == MyFunc::TPathKind::File || kind == MyFunc::TPathKind::Missing) return nullptr;
  return MyFunc::PathKindWords(kind);
}

void PrintError(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (n >= 0) {
    try {
      std::string text(static_cast<size_t>(n) + 1, '\0');
      std::vsnprintf(text.data(), text.size(), format, again);
      text.resize(static_cast<size_t>(n));
      MyFunc::PrintText(stderr, MyFunc::Utf8ToUtf16(text));
    } catch (...) {
      std::fputs(format, stderr); // memory ran out: the message without its values
    }
  }
  va_end(again);
}

} // namespace JwcTools
