// ProgramArgs on every system: the argv of the UTF-8 arguments, and the refusal
// of a path that is no regular file.
#include "ProgramArgs.h"

#include <JwwGaibu/MyFunc.h>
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

} // namespace JwcTools
