// The lines of an exchange file already in memory: what a tool wrote back into its
// command buffer, or a text a caller decoded itself.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwwGaibu {

void TJGdata::ReadTempText(std::u16string_view text) {
  try {
    MyFunc::ForEachLine(text, [this](std::u16string_view line) { ParseTempLine(line); });
  } catch (...) {
    // Out of memory while reading: the model keeps what it had.
  }
}

} // namespace JwwGaibu
