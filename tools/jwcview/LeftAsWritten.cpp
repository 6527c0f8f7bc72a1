#include "LeftAsWritten.h"

#include <cstdio>
#include <string_view>

#include <JwwGaibu/TextFile.h>

#include "ProgramArgs.h"

namespace {

struct TFirstLine {
  std::u16string line;
  int lines = 0;
};

} // namespace

bool LeftAsWritten(const std::string& utf8Path) {
  if (JwcTools::NotAFile(utf8Path)) return false;
  FILE* f = JwcTools::OpenFile(utf8Path, "rb");
  if (!f) return false;
  // The first line is all that counts: the beginning of the file is enough to
  // tell, whatever its length.
  char buf[64];
  const size_t n = std::fread(buf, 1, sizeof buf, f);
  const bool whole = n < sizeof buf && !std::ferror(f);
  std::fclose(f);
  TFirstLine first;
  MyFunc::ForEachLineOfBytes(std::string_view(buf, n), &first,
                             [](void* context, std::u16string_view line) {
                               auto& c = *static_cast<TFirstLine*>(context);
                               if (c.lines++ == 0) c.line = line;
                             });
  // Cut short, the first line is known whole only when a second one began.
  return (whole || first.lines > 1) && first.lines > 0 && first.line == u"hq";
}
