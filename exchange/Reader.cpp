// Placeholder: filled in by its own change.
#include "JwwGaibu.h"

namespace JwwGaibu {

void TJGdata::ParseTempLine(std::u16string_view /*line*/) {}

} // namespace JwwGaibu
