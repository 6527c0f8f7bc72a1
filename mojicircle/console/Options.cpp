/*
 * Turns the command line into a TOptions, in which a value stays unset when its flag was not
 * given. ParseOptions walks argv once, splits off a value joined by "=", and hands each flag to
 * ReadFlag, which picks the TArgument reader that fits the flag. The readers share the loop's
 * index and the error text by reference, so taking the next argument as a value also moves the
 * loop past it. The first failure ends the parse with one message, and options then holds what was
 * read before it. Flags that exclude each other are compared after the whole line is read, so
 * their order does not matter.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "FormText.h"

// The index ranges below are literal text, whereas ReadFlag takes its limits from the lists in
// FormText: a change to a list needs a matching change here.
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
    "     or the preview picture could not be written whole (a full disk)\n"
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

// Built in one string: GCC 12 warns (-Wrestrict, wrongly) about "\"" + s + "\"" at -O3.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// Succeeds only when the whole text is one decimal number within 32 bits. from_chars skips no
// blanks and takes no plus sign; "12x" fails because ptr stops at the x, and 2147483648 fails as
// out of range. A minus is accepted, so a caller that wants an index must test for negative values
// itself.
bool ParseIndex(std::string_view text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace

// from_chars refuses a leading plus, so it is cut off first. The test for a minus behind it keeps
// "+-5" from passing as -5; a lone "+" becomes empty and fails in ParseIndex.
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
  // One sign is already gone, so another one here means text such as "+-2", which from_chars would
  // read as -2.
  if (text.front() == '+' || text.front() == '-') return false;
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "1.5e" and "1.2.3" fail because ptr stops before the end, and 1e999 fails as out of range.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

namespace {

// One argument being read: its flag, a value given after "=", and the place to
// say what is wrong with it.
struct TArgument {
  int argc;
  char** argv;
  int& i;
  std::string_view arg;
  // Unset when the argument had no "="; "--radius2=" gives an empty value instead, which empties
  // the field.
  std::optional<std::string_view> inlineValue;
  std::string& error;

  // The value of a flag that takes one: after "=" or the next argument.
  bool Value(std::string_view& out) {
    if (inlineValue) {
      out = *inlineValue;
      return true;
    }
    if (i + 1 >= argc) {
      error = std::string(arg) + " needs a value";
      return false;
    }
    // The next argument is taken whatever it starts with, which lets "--radius2 -0.5" pass a
    // negative increment.
    out = argv[++i];
    return true;
  }

  bool Text(std::optional<std::string>& out) {
    std::string_view v;
    if (!Value(v)) return false;
    out = std::string(v);
    return true;
  }

  bool Index(std::optional<int32_t>& out, int32_t last) {
    std::string_view v;
    if (!Value(v)) return false;
    int32_t n = 0;
    // last is itself a valid index: with a last of 4, 4 passes and 5 and -1 are refused, while
    // "2.5" fails in ParseIndex because the point is left over.
    if (!ParseIndex(v, n) || n < 0 || n > last) {
      error = std::string(arg) + " takes an index from 0 to " + std::to_string(last) + ", not " +
              Quoted(v);
      return false;
    }
    out = n;
    return true;
  }

  // A field's text; empty empties the field, anything else must be a number
  // of the field's form, since the dialog would read a malformed one as 0.
  bool Number(std::optional<std::string>& out, bool whole) {
    std::string_view v;
    if (!Value(v)) return false;
    if (!v.empty() && !(whole ? IsWholeNumber(v) : IsDecimalNumber(v))) {
      error = std::string(arg) +
              (whole ? " takes a whole number such as 25" : " takes a number such as 2.5") +
              ", not " + Quoted(v);
      return false;
    }
    // Kept as text, because it goes into the edit field and is converted when OK is pressed, just
    // like typed input.
    out = std::string(v);
    return true;
  }

  bool Flag(bool& out) {
    // "--ok=no" is an error here; without this test it would press OK.
    if (inlineValue) {
      error = std::string(arg) + " takes no value";
      return false;
    }
    out = true;
    return true;
  }
};

// Reads the flag a.arg (and its value) into options.
bool ReadFlag(TArgument& a, TOptions& options) {
  // The limits come from the same lists that fill the dialog, so an accepted index is one that
  // ListSelect can select and does not turn into -1. Indexes start at 0, hence the size less one.
  const int32_t colourLast = static_cast<int32_t>(FormText::LineColourItems().size()) - 1;
  const int32_t linetypeLast = static_cast<int32_t>(FormText::LineTypeItems().size()) - 1;
  const int32_t roundLast = static_cast<int32_t>(FormText::kRoundingItems.size()) - 1;
  const std::string_view arg = a.arg;
  if (arg == "--dir") return a.Text(options.dir);
  if (arg == "--colour") return a.Index(options.colour, colourLast);
  if (arg == "--linetype") return a.Index(options.linetype, linetypeLast);
  if (arg == "--round") return a.Index(options.round, roundLast);
  if (arg == "--width") return a.Number(options.width, true);
  if (arg == "--radius") return a.Number(options.radius, false);
  if (arg == "--radius2") return a.Number(options.radius2, false);
  if (arg == "--radius3") return a.Number(options.radius3, false);
  if (arg == "--fixed") return a.Flag(options.fixed);
  if (arg == "--enclose") return a.Flag(options.enclose);
  if (arg == "--ok") return a.Flag(options.ok);
  if (arg == "--cancel") return a.Flag(options.cancel);
  if (arg == "--preview") return a.Text(options.preview);
  if (arg == "--help" || arg == "-h") return a.Flag(options.help);
  if (arg == "--version") return a.Flag(options.version);
  // Flags must match in full, so an abbreviation such as "--col" ends here. So does "-h=1", since
  // only arguments with two dashes are split at "=".
  a.error = "unknown option " + std::string(arg);
  return false;
}

// The flags that exclude each other.
bool Exclusions(const TOptions& options, std::string& error) {
  // Repeating one flag is no conflict: a switch stays true, and a flag with a value keeps the last
  // one given.
  if (options.fixed && options.enclose) {
    error = "--fixed and --enclose exclude each other";
    return false;
  }
  if (options.ok && options.cancel) {
    error = "--ok and --cancel exclude each other";
    return false;
  }
  // main looks at preview before ok and cancel, so without this test the other flag would be
  // dropped silently.
  if (options.preview && (options.ok || options.cancel)) {
    error = "--preview excludes --ok and --cancel";
    return false;
  }
  return true;
}

} // namespace

bool ParseOptions(int argc, char** argv, TOptions& options, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Values do not come through here, because TArgument::Value has already moved i past them: "-"
    // is refused as an argument of its own, yet works as the picture path after --preview. Once
    // "--" was seen, anything that follows is refused, even a known flag.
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
      // The first "=" divides flag and value, so the value may hold more of them: "--dir=/a=b"
      // gives the flag --dir and the value /a=b.
      const size_t eq = arg.find('=');
      if (eq != std::string_view::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    TArgument a{argc, argv, i, arg, inlineValue, error};
    if (!ReadFlag(a, options)) return false;
  }
  // --help and --version get no shortcut: main looks at them after this returns, so "--help --ok
  // --cancel" is still a usage error.
  return Exclusions(options, error);
}
