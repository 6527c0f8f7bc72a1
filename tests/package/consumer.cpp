// Reads an exchange file (if one is given), draws one circle and prints the command,
// then the library's version.
#include <JwwGaibu/Version.h>

#include <JwwGaibu.h>
#include <MyFunc.h>
#include <TextFile.h>

#include <cstdio>

int main(int argc, char** argv) {
  JwwGaibu::TJGdata jg;
  if (argc > 1) jg.OpenTempFile(MyFunc::Utf8ToUtf16(argv[1]));
  jg.S_Init();
  jg.S_Circle(1.5, 2, 3);
  for (int32_t i = 0; i < jg.t_MemN; ++i)
    std::printf("%s\n", MyFunc::Utf16ToUtf8(jg.t_Mem[i]).c_str());
  std::printf("%s\n", JwwGaibu::kVersion);
  return 0;
}
