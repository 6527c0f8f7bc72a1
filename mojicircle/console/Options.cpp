#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "FormText.h"

const char kUsage[] =
    "Usage: mojicircle [--dir DIR] [--colour N] [--linetype N] [--width N]\n"
    "                  [--fixed | --enclose] [--round N]\n"
    "                  [--radius R] [--radius2 R] [--radius3 R]\n"
    "                  [--ok | --cancel | --preview PICTURE.svg] [--]\n"
    "       mojicircle --help | --version\n"
    "\n"
    "Draws circles at the centre of every text and dimension text that the host\n"
    "put into JWC_TEMP.TXT, and writes them back into that file as commands.\n"
    "\n"
    "  --dir DIR       the folder of JWC_TEMP.TXT and of the settings file\n"
    "                  mojicircle.dat (default: the program's folder)\n"
    "  --colour N      line colour: index in the list (0 the host's current colour,\n"
    "                  1-9 colours 1-9, 10-265 SXF-1 to SXF-256)\n"
    "  --linetype N    line type: index in the list (0 the host's current type,\n"
    "                  1-9 types 1-9, 10-14 random, 15-18 double length,\n"
    "                  19-50 SXF-1 to SXF-32)\n"
    "  --width N       line width, a whole number in 1/100 mm\n"
    "  --fixed         circles of the given radius\n"
    "  --enclose       circles that enclose each text\n"
    "  --round N       rounding step of the enclosing circle: 0 1 mm, 1 0.1 mm,\n"
    "                  2 0.01 mm, 3 0.001 mm, 4 0.0001 mm\n"
    "  --radius R      radius, paper mm (a number such as 2.5)\n"
    "  --radius2 R     second circle: radius increment, paper mm (empty or 0: none)\n"
    "  --radius3 R     third circle: radius increment, paper mm (empty or 0: none)\n"
    "  --ok            press OK: draw the circles and keep the settings\n"
    "  --cancel        press Cancel: leave both files as they are\n"
    "  --preview PICTURE.svg\n"
    "                  draw the selection and the circles OK would draw as an SVG\n"
    "                  picture (- for standard output); both files stay as they are\n"
    "  --help          show this text\n"
    "  --version       show the version\n"
    "  --              end of the options\n"
    "\n"
    "A value may follow its flag as the next argument or after \"=\"; an empty\n"
    "value (--radius2 '') empties the field.\n"
    "\n"
    "The dialog starts with the settings of the last confirmed run; each flag\n"
    "changes its control as a user would. Without --ok or --cancel, a form on the\n"
    "terminal lets you change the controls and ends with OK or Cancel; when the\n"
    "input is not a terminal, the dialog's state is printed and nothing is written.\n"
    "After a confirmed run, one line on stdout tells how many circles were written\n"
    "at how many centres, into which file and in which encoding.\n"
    "\n"
    "Exit status:\n"
    "  0  done: the circles were written, or the dialog was cancelled, or its\n"
    "     state or the preview was printed\n"
    "  1  OK with the fixed radius but no radius above 0: nothing written;\n"
    "     or the preview picture could not be written\n"
    "  2  usage error (unknown flag, index outside its list, malformed number,\n"
    "     no such folder): nothing read or written\n"
    "  3  no JWC_TEMP.TXT in the folder, or something that is not a file of\n"
    "     that name (a folder, a FIFO, a device): nothing read or written\n"
    "  4  JWC_TEMP.TXT could not be written (it is then removed, or emptied where\n"
    "     it cannot be: an answer stopped part-way would be drawn as if whole)\n"
    "  5  the circles were written but the settings file could not be\n"
    "  6  JWC_TEMP.TXT is there but could not be read (no read permission, a\n"
    "     read error): it is left as it is, so the host draws nothing\n";

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool ParseIndex(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

bool IsWholeNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  int32_t value = 0;
  return ParseIndex(text, value);
}

bool IsDecimalNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  // Digits, point and exponent only: no "inf", "nan" or hexadecimal forms.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
    return false;
  if (text.front() == '+' || text.front() == '-') return false;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseOptions(int argc, char** argv, TOptions& options, std::string& error) {
  const int32_t colourLast = static_cast<int32_t>(FormText::LineColourItems().size()) - 1;
  const int32_t linetypeLast = static_cast<int32_t>(FormText::LineTypeItems().size()) - 1;
  const int32_t roundLast = static_cast<int32_t>(FormText::kRoundingItems.size()) - 1;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      error = "unexpected argument " + Quoted(arg) + ": mojicircle takes flags only";
      return false;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::optional<std::string_view> inlineValue;
    if (arg.size() > 2 && arg.substr(0, 2) == "--") {
      const size_t eq = arg.find('=');
      if (eq != std::string_view::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    // The value of a flag that takes one: after "=" or the next argument.
    auto value = [&](std::string_view& out) {
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    auto index = [&](std::optional<int32_t>& out, int32_t last) {
      std::string_view v;
      if (!value(v)) return false;
      int32_t n = 0;
      if (!ParseIndex(v, n) || n < 0 || n > last) {
        error = std::string(arg) + " takes an index from 0 to " + std::to_string(last) + ", not " +
                Quoted(v);
        return false;
      }
      out = n;
      return true;
    };
    // A field's text; empty empties the field, anything else must be a number
    // of the field's form, since the dialog would read a malformed one as 0.
    auto number = [&](std::optional<std::string>& out, bool whole) {
      std::string_view v;
      if (!value(v)) return false;
      if (!v.empty() && !(whole ? IsWholeNumber(v) : IsDecimalNumber(v))) {
        error = std::string(arg) +
                (whole ? " takes a whole number such as 25" : " takes a number such as 2.5") +
                ", not " + Quoted(v);
        return false;
      }
      out = std::string(v);
      return true;
    };
    auto flag = [&](bool& out) {
      if (inlineValue) {
        error = std::string(arg) + " takes no value";
        return false;
      }
      out = true;
      return true;
    };

    bool good = true;
    if (arg == "--dir") {
      std::string_view v;
      good = value(v);
      if (good) options.dir = std::string(v);
    } else if (arg == "--colour")
      good = index(options.colour, colourLast);
    else if (arg == "--linetype")
      good = index(options.linetype, linetypeLast);
    else if (arg == "--round")
      good = index(options.round, roundLast);
    else if (arg == "--width")
      good = number(options.width, true);
    else if (arg == "--radius")
      good = number(options.radius, false);
    else if (arg == "--radius2")
      good = number(options.radius2, false);
    else if (arg == "--radius3")
      good = number(options.radius3, false);
    else if (arg == "--fixed")
      good = flag(options.fixed);
    else if (arg == "--enclose")
      good = flag(options.enclose);
    else if (arg == "--ok")
      good = flag(options.ok);
    else if (arg == "--cancel")
      good = flag(options.cancel);
    else if (arg == "--preview") {
      std::string_view v;
      good = value(v);
      if (good) options.preview = std::string(v);
    } else if (arg == "--help" || arg == "-h")
      good = flag(options.help);
    else if (arg == "--version")
      good = flag(options.version);
    else {
      error = "unknown option " + std::string(arg);
      return false;
    }
    if (!good) return false;
  }
  if (options.fixed && options.enclose) {
    error = "--fixed and --enclose exclude each other";
    return false;
  }
  if (options.ok && options.cancel) {
    error = "--ok and --cancel exclude each other";
    return false;
  }
  if (options.preview && (options.ok || options.cancel)) {
    error = "--preview excludes --ok and --cancel";
    return false;
  }
  return true;
}
