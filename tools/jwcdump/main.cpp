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
#include "ProgramIo.h"

namespace {

// Turns one exchange file into JSON on standard output in a straight run of steps, each of which
// ends the program when it fails. The arguments are settled first, then the path is checked, the
// file is read into the model, the model becomes one string, and that string is written. Status 2
// stands for a wrong call, 1 for a failed read, conversion or write.
constexpr const char* kHelp =
    "Usage: jwcdump FILE\n"
    "       jwcdump --version\n"
    "Reads FILE, an exchange file as the host writes it (JWC_TEMP.TXT), and prints the\n"
    "model read from it as one JSON object on standard output, in UTF-8. Keys are the\n"
    "model's field names; each entity kind's array holds exactly its count of records;\n"
    "\"writer\" is the writer state after reading. Numbers are printed in the shortest\n"
    "form that reads back to the same value, a non-finite one as \"NaN\", \"Infinity\"\n"
    "or \"-Infinity\". Strings keep every UTF-16 unit: a lone surrogate is a \\uXXXX\n"
    "escape. Exit status 0 when the model was printed whole; 1, with a message and\n"
    "no model, when FILE cannot be read (no such file, no permission, a read error\n"
    "part-way; a folder, a FIFO or a device is refused without reading it), and 1\n"
    "with a message when standard output cannot take the whole model (a full disk).\n";

} // namespace

int main(int argc, char** rawArgv) {
  const JwcTools::TUtf8Argv utf8(argc, rawArgv);
  argc = utf8.Count();
  const char* const* argv = utf8.Argv();
  JwcTools::BinaryStdout();
  // The options count only as the sole argument: jwcdump --help x has an argc of 3 and ends in the
  // usage error below, while a single unknown one such as -x is taken for a file name.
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
    // The model is printed only when it was read: the defaults of a file that is
    // not there would pass for an empty selection.
    if (jg.Open(MyFunc::Utf8ToUtf16(argv[1])) != JwwGaibu::TOpenResult::Read) {
      JwcTools::PrintError("jwcdump: cannot read %s: %s\n", argv[1],
                           JwcTools::WhyNotRead(argv[1]).c_str());
      return 1;
    }
    // The text is complete before any of it is written, so running out of memory here leaves no
    // half object on standard output.
    const std::string json = JwcDump::ModelToJson(jg);
    std::string why;
    // The name "-" means standard output here; why is used only after a failure.
    if (!JwcTools::WriteWhole("-", json, why)) {
      JwcTools::PrintError("jwcdump: the model could not be written whole to standard output: %s\n",
                           why.c_str());
      return 1;
    }
    return 0;
  } catch (...) {
    std::fputs("jwcdump: out of memory\n", stderr);
    return 1;
  }
}
