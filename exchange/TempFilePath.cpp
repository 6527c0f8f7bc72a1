// Where the host puts the exchange file: beside the tool's program file.
#include "JwwGaibu.h"
#include "MyFunc.h"

namespace JwwGaibu {

std::u16string TempFilePath() {
  std::u16string path = MyFunc::ProgramFolder();
  if (!path.empty()) path += u"JWC_TEMP.TXT";
  return path;
}

} // namespace JwwGaibu
