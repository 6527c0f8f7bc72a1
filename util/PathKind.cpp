// The kinds of what a name stands for, in words for the programs' messages.
#include <JwwGaibu/MyFunc.h>

namespace MyFunc {

const char* PathKindWords(TPathKind kind) {
  switch (kind) {
  case TPathKind::Missing:
  case TPathKind::File:
    return "";
  case TPathKind::Folder:
    return "a folder";
  case TPathKind::Fifo:
    return "a FIFO (named pipe)";
  case TPathKind::Device:
    return "a device";
  case TPathKind::Other:
    break;
  }
  return "a socket, a link that leads nowhere or a name that cannot be looked at";
}

} // namespace MyFunc
