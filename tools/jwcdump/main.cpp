// jwcdump FILE: prints the model read from an exchange file as one JSON object.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>
#include <JwwGaibu/Version.h>

#include "ModelJson.h"
#include "ProgramArgs.h"

namespace {

constexpr const char* kHelp =
    "Usage: jwcdump FILE\n"
    "       jwcdump --version\n"
    "Reads FILE, an exchange file as the host writes it (JWC_TEMP.TXT), and prints the\n"
    "model read from it as one JSON object on standard output, in UTF-8. Keys are the\n"
    "model's field names; each entity kind's array holds exactly its count of records;\n"
    "\"writer\" is the writer state after reading. Numbers are printed in the shortest\n"
    "form that reads back to the same value, a non-finite one as \"NaN\", \"Infinity\"\n"
    "or \"-Infinity\". Strings keep every UTF-16 unit: a lone surrogate is a \\uXXXX\n"
    "escape. A file that cannot be read prints the model's defaults. Exit status 0;\n"
    "1 when FILE is a folder, a FIFO or a device (refused without reading it).\n";

} // namespace

int main(int argc, char** rawArgv) {
  const JwcTools::TUtf8Argv utf8(argc, rawArgv);
  argc = utf8.Count();
  const char* const* argv = utf8.Argv();
  JwcTools::BinaryStdout();
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("jwcdump %s\n", JwwGaibu::kVersion);
    return 0;
  }
  if (argc != 2) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  if (const char* what = JwcTools::NotAFile(argv[1])) {
    JwcTools::PrintError("jwcdump: %s is %s, not a file\n", argv[1], what);
    return 1;
  }
  try {
    JwwGaibu::TJGdata jg;
    jg.OpenTempFile(MyFunc::Utf8ToUtf16(argv[1]));
    const std::string json = JwcDump::ModelToJson(jg);
    std::fwrite(json.data(), 1, json.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  } catch (...) {
    std::fputs("jwcdump: out of memory\n", stderr);
    return 1;
  }
}
