// The command line of mojicircle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct TOptions {
  std::optional<std::string> dir;
  std::optional<int32_t> colour, linetype, round;
  std::optional<std::string> width, radius, radius2, radius3;
  bool fixed = false, enclose = false;
  bool ok = false, cancel = false;
  bool help = false;
  std::optional<std::string> preview; // --preview PICTURE.svg
};

// Parses argv. On a usage error returns false with a one-line message in error.
bool ParseOptions(int argc, char** argv, TOptions& options, std::string& error);

extern const char kUsage[];
