// Where a tool started from the host's batch file finds the exchange file: in the
// current folder, the one the batch file runs in.
#include <JwwGaibu/Program.h>

namespace JwwGaibu {

std::u16string TempFilePathHere() {
  const std::u16string folder = MyFunc::CurrentFolder();
  return folder.empty() ? folder : TempFilePathIn(folder);
}

} // namespace JwwGaibu
