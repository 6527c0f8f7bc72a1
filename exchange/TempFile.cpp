// Placeholder: filled in by its own change.
#include "JwwGaibu.h"

namespace JwwGaibu {

bool TJGdata::OpenTempFile(std::u16string_view /*fn*/) { return {}; }

} // namespace JwwGaibu
