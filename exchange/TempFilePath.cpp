// Where the host puts the exchange file: beside the tool's program file. Every path
// of the exchange file is built here.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/Program.h>

namespace JwwGaibu {

std::u16string TempFilePathIn(std::u16string_view folder) {
  std::u16string path(folder);
  path += u"JWC_TEMP.TXT";
  return path;
}

std::u16string TempFilePath() {
  const std::u16string folder = MyFunc::ProgramFolder();
  return folder.empty() ? folder : TempFilePathIn(folder);
}

} // namespace JwwGaibu
