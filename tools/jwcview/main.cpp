// jwcview: draws an exchange file, and the commands a tool wrote back, as SVG.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>
#include <JwwGaibu/Version.h>

#include "Drawing.h"
#include "LeftAsWritten.h"
#include "ProgramArgs.h"
#include "ProgramIo.h"

namespace {

// Draws one exchange file, and optionally a second one over it, into an SVG picture. Parse turns
// the arguments into a TArgs or an error text; main then reads the selection, reads the commands
// on top of settings prepared from it, has the picture built in memory and writes it last. A
// failure before that last step leaves the output untouched. Status 2 comes from the arguments
// alone, 1 from reading, drawing or writing.
constexpr const char* kUsage =
    "Usage: jwcview FILE [--commands FILE2] [--size PX] [--no-legend] -o PICTURE.svg\n"
    "\n"
    "Draws the exchange file FILE (JWC_TEMP.TXT as the host writes it) as an SVG\n"
    "picture: every entity it holds, in the order the host listed them, in the\n"
    "host's colours and line types, texts in their character cells.\n"
    "\n"
    "  -o, --output PICTURE.svg  where to write the picture (- for standard output)\n"
    "  -c, --commands FILE2      the file a tool wrote back, read as the host reads\n"
    "                            it (the selection's text kinds and scales, its own\n"
    "                            \"bz\"): its commands are drawn over the selection\n"
    "                            in dark red over a pale halo, with a legend;\n"
    "                            none when it still begins with hq, as the\n"
    "                            host then draws nothing\n"
    "  --size PX                 the longer side of the picture in pixels (1200)\n"
    "  --no-legend               no legend for the two styles\n"
    "  -h, --help                show this text\n"
    "  --version                 show the version\n"
    "\n"
    "Exit status: 0 when the picture is written, 1 when an input file cannot be\n"
    "read (no picture is written then) or the picture cannot be written whole,\n"
    "2 for a usage error.\n";

// An empty optional means the argument was not given, which Parse uses to refuse repeats and to
// find what is missing. The strings are copies, so they do not depend on argv.
struct TArgs {
  std::optional<std::string> input, commands, output;
  int32_t sizePx = 1200;
  bool legend = true, help = false, version = false;
};

int Usage(const std::string& message) {
  // The message goes in as an argument, not as part of the format, because it can hold the user's
  // own text with a % in it.
  JwcTools::PrintError("jwcview: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Parses argv into a; returns an empty string or the usage error.
std::string Parse(int argc, const char* const* argv, TArgs& a) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::optional<std::string_view> inlineValue;
    // Only long options take an inline value: --size=800 is split into --size and 800, while
    // -o=a.svg stays whole and ends as an unknown option. The value has to be cut out before arg
    // is shortened.
    if (arg.starts_with("--") && arg.find('=') != std::string_view::npos) {
      inlineValue = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    auto value = [&](std::optional<std::string>& out) -> std::string {
      if (out) return std::string(arg) + " given twice";
      if (inlineValue) {
        out = std::string(*inlineValue);
      } else {
        if (i + 1 >= argc) return std::string(arg) + " needs a value";
        // The next argument is taken whatever it looks like, so -o -c makes -c the output name;
        // advancing i keeps the loop from reading it again.
        out = argv[++i];
      }
      return out->empty() ? std::string(arg) + " needs a value" : std::string();
    };
    std::string error;
    if (arg == "-o" || arg == "--output") {
      error = value(a.output);
    } else if (arg == "-c" || arg == "--commands") {
      error = value(a.commands);
    } else if (arg == "--size") {
      // v is new for each --size, so the check for a repeat does not apply: --size 800 --size 600
      // leaves 600.
      std::optional<std::string> v;
      error = value(v);
      if (error.empty()) {
        const char* end = v->data() + v->size();
        const auto r = std::from_chars(v->data(), end, a.sizePx);
        // Parsing stops at the first character that cannot belong to the number, so 800px leaves
        // r.ptr short of end and is refused; 99999999999 fails through r.ec, and 15 through the
        // range.
        if (r.ec != std::errc() || r.ptr != end || a.sizePx < 16 || a.sizePx > 100000)
          error = "--size needs a whole number of pixels from 16 to 100000, not \"" + *v + "\"";
      }
    } else if (inlineValue) {
      // Stands before the flags because arg has already lost its value: otherwise --no-legend=0
      // would pass as --no-legend.
      error = std::string(arg) + " takes no value";
    } else if (arg == "--no-legend") {
      a.legend = false;
    } else if (arg == "-h" || arg == "--help") {
      a.help = true;
    } else if (arg == "--version") {
      a.version = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option " + std::string(arg);
    } else if (a.input) {
      error = "unexpected argument " + std::string(arg) + " (one input file)";
    } else {
      a.input = std::string(arg);
    }
    if (!error.empty()) return error;
  }
  // Help and version need no files, so they leave before the checks below. With neither set, an
  // empty result guarantees that input and output hold values, which main dereferences without
  // asking.
  if (a.help || a.version) return {};
  if (!a.input) return "no input file";
  if (!a.output) return "no output: give -o PICTURE.svg, or -o - for standard output";
  return {};
}

// Reads path into jg; false (with a message) when it cannot be read whole.
bool Read(const std::string& path, JwwGaibu::TJGdata& jg) {
  // Asked first: a FIFO is refused without opening it.
  if (const char* what = JwcTools::NotAFile(path)) {
    JwcTools::PrintError("jwcview: cannot read %s: it is %s, not a file\n", path.c_str(), what);
    return false;
  }
  if (jg.Open(MyFunc::Utf8ToUtf16(path)) == JwwGaibu::TOpenResult::Read) return true;
  JwcTools::PrintError("jwcview: cannot read %s: %s\n", path.c_str(),
                       JwcTools::WhyNotRead(path).c_str());
  return false;
}

} // namespace

int main(int argc, char** rawArgv) {
  const JwcTools::TUtf8Argv utf8(argc, rawArgv);
  JwcTools::BinaryStdout();
  TArgs a;
  const std::string error = Parse(utf8.Count(), utf8.Argv(), a);
  if (!error.empty()) return Usage(error);
  if (a.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (a.version) {
    std::printf("jwcview %s\n", JwwGaibu::kVersion);
    return 0;
  }
  try {
    // An input that was not read whole draws no picture: a picture of part of it,
    // or of none of it, would pass for the drawing.
    JwwGaibu::TJGdata selection;
    if (!Read(*a.input, selection)) return 1;
    std::optional<JwwGaibu::TJGdata> commands;
    if (a.commands) {
      // The order is fixed: selection must have been read before PrepareAnswer uses it, and the
      // commands must be prepared before they are read.
      commands.emplace();
      // Read as the host reads it back: with the selection's header and settings.
      JwwGaibu::PrepareAnswer(selection, *commands);
      if (!Read(*a.commands, *commands)) return 1;
    }
    Draw::TRenderOptions options;
    options.sizePx = a.sizePx;
    options.legend = a.legend;
    if (a.commands && LeftAsWritten(*a.commands)) {
      options.answerLeftAsWritten = true;
      std::fprintf(stderr, "jwcview: %s still begins with hq: the host draws none of it\n",
                   a.commands->c_str());
    }
    std::string svg;
    const Draw::TRenderStats stats =
        Draw::RenderSvg(selection, commands ? &*commands : nullptr, options, svg);
    // Skipped entities are only reported: the picture is still written, and the status is 0 if
    // that succeeds.
    if (stats.skipped > 0)
      JwcTools::PrintError(
          "jwcview: %lld entities not drawn (a coordinate not finite or beyond 1e15, "
          "or nothing to draw: zero length, radius or size)\n",
          static_cast<long long>(stats.skipped));
    std::string why;
    if (!JwcTools::WriteWhole(*a.output, svg, why)) {
      JwcTools::PrintError("jwcview: cannot write %s: %s\n",
                           JwcTools::OutputName(*a.output).c_str(), why.c_str());
      return 1;
    }
    return 0;
  } catch (...) {
    std::fputs("jwcview: out of memory\n", stderr);
    return 1;
  }
}
