// The command line of mojicircle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "RunOutcome.h" // the exit status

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

extern const char kUsage[];
