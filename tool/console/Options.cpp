/*
 * Turns the argument list into a TOptions in one pass from left to right, then checks the flags
 * that exclude each other. Small lambdas fetch, convert and store the value of the current flag,
 * and the first one that fails puts its message in error and ends the parse. Options seen before a
 * failure stay set, so the result is meaningful only when true is returned.
 */
#include "Options.h"

#include <charconv>
#include <cstring>
#include <string_view>

// The index ranges quoted here follow the item lists in FormText: 266 colours (0 to 265) and 51
// line types (0 to 50). A change to those lists needs a change here. The extern declaration in
// Options.h gives this const array external linkage.
const char kUsage[] =
    "Usage: mojicircle [--dir DIR] [--colour N] [--linetype N] [--width TEXT]\n"
    "                  [--fixed | --enclose] [--round N]\n"
    "                  [--radius TEXT] [--radius2 TEXT] [--radius3 TEXT]\n"
    "                  [--ok | --cancel | --preview PICTURE.svg]\n"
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
    "  --width TEXT    line width in 1/100 mm\n"
    "  --fixed         circles of the given radius\n"
    "  --enclose       circles that enclose each text\n"
    "  --round N       rounding step of the enclosing circle: 0 1 mm, 1 0.1 mm,\n"
    "                  2 0.01 mm, 3 0.001 mm, 4 0.0001 mm\n"
    "  --radius TEXT   radius, paper mm\n"
    "  --radius2 TEXT  second circle: radius increment, paper mm (empty or 0: none)\n"
    "  --radius3 TEXT  third circle: radius increment, paper mm (empty or 0: none)\n"
    "  --ok            press OK: draw the circles and keep the settings\n"
    "  --cancel        press Cancel: leave both files as they are\n"
    "  --preview PICTURE.svg\n"
    "                  draw the selection and the circles OK would draw as an SVG\n"
    "                  picture (- for standard output); both files stay as they are\n"
    "  --help          show this text\n"
    "\n"
    "The dialog starts with the settings of the last confirmed run; each flag\n"
    "changes its control as a user would. Without --ok or --cancel, a form on the\n"
    "terminal lets you change the controls and ends with OK or Cancel; when the\n"
    "input is not a terminal, the dialog's state is printed and nothing is written.\n"
    "\n"
    "Exit status: 0 after a run, a cancel or a preview, 1 when OK finds no radius\n"
    "or the preview cannot be written,\n"
    "2 for a usage error.\n";

namespace {

// Accepts a decimal number only when it fills the whole text: "12" passes, while "12x" stops early
// at ptr and "" or an overflowing number sets ec. A minus sign is read, a plus sign or leading
// space is not. The range of the list is not tested here.
bool ParseIndex(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

bool ParseOptions(int argc, char** argv, TOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first "=", so "--dir=a=b" gives the value "a=b" and "--dir=" an empty value
    // that still counts as given. A bare "--" and short options are left whole.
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
      // Advancing i makes the loop skip the value. The next argument is taken whatever it looks
      // like, which lets "--preview -" through, but also means "--radius --ok" reads "--ok" as the
      // radius text.
      out = argv[++i];
      return true;
    };
    auto index = [&](std::optional<int32_t>& out) {
      std::string_view v;
      if (!value(v)) return false;
      // Parsed into a local first, so a bad number leaves the option as it was.
      int32_t n = 0;
      if (!ParseIndex(v, n)) {
        error = std::string(arg) + " needs a whole number, not \"" + std::string(v) + "\"";
        return false;
      }
      out = n;
      return true;
    };
    auto text = [&](std::optional<std::string>& out) {
      std::string_view v;
      if (!value(v)) return false;
      // Copied into a string of its own; the view only points into argv.
      out = std::string(v);
      return true;
    };
    auto flag = [&](bool& out) {
      // "--ok=1" is an error rather than being silently read as "--ok".
      if (inlineValue) {
        error = std::string(arg) + " takes no value";
        return false;
      }
      out = true;
      return true;
    };

    bool good = true;
    if (arg == "--dir")
      good = text(options.dir);
    else if (arg == "--colour")
      good = index(options.colour);
    else if (arg == "--linetype")
      good = index(options.linetype);
    else if (arg == "--round")
      good = index(options.round);
    else if (arg == "--width")
      good = text(options.width);
    else if (arg == "--radius")
      good = text(options.radius);
    else if (arg == "--radius2")
      good = text(options.radius2);
    else if (arg == "--radius3")
      good = text(options.radius3);
    else if (arg == "--fixed")
      good = flag(options.fixed);
    else if (arg == "--enclose")
      good = flag(options.enclose);
    else if (arg == "--ok")
      good = flag(options.ok);
    else if (arg == "--cancel")
      good = flag(options.cancel);
    else if (arg == "--preview")
      good = text(options.preview);
    else if (arg == "--help" || arg == "-h")
      good = flag(options.help);
    else {
      // arg has already lost its "=value" part, so "--foo=3" is reported as "--foo".
      error = arg.substr(0, 1) == "-" ? "unknown option " + std::string(arg)
                                      : "unexpected argument " + std::string(arg);
      return false;
    }
    if (!good) return false;
  }
  // Checked after the loop, so the order of the flags does not matter. These checks apply with
  // --help too.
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
