// The command line of mojicircle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TOptions {
  std::optional<std::string> dir;
  std::optional<int32_t> colour, linetype, round;
  std::optional<std::string> width, radius, radius2, radius3;
  bool fixed = false, enclose = false;
  bool ok = false, cancel = false;
  bool help = false, version = false;
  std::optional<std::string> preview; // --preview PICTURE.svg
};

// Parses argv. Every index is checked against its list and every number against
// its form, so that a script learns of a mistyped flag instead of getting a
// default. On a usage error returns false with a one-line message in error.
bool ParseOptions(int argc, char** argv, TOptions& options, std::string& error);

// A whole decimal number within 32 bits, as the line-width field takes it.
bool IsWholeNumber(std::string_view text);
// A decimal real ("2", "-0.5", "1.5e-3"), finite, as the radius fields take it.
bool IsDecimalNumber(std::string_view text);

// The exit status of mojicircle; scripts judge a run by it.
enum TExitStatus : int {
  kExitDone = 0,          // circles written, or cancelled, or the state printed
  kExitNoRadius = 1,      // OK with the fixed radius and no radius: nothing written;
                          // also a preview picture that cannot be written
  kExitUsage = 2,         // a flag or its value is wrong: nothing read or written
  kExitNoExchange = 3,    // no JWC_TEMP.TXT in the folder (or a folder, FIFO or device
                          // of that name): nothing read or written
  kExitExchangeWrite = 4, // JWC_TEMP.TXT could not be written
  kExitSettingsWrite = 5, // the circles were written, the settings file could not be
  kExitExchangeRead = 6,  // JWC_TEMP.TXT could not be read: it was left as it is
};

extern const char kUsage[];
