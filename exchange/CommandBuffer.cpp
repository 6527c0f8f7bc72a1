// Placeholder: filled in by its own change.
#include "JwwGaibu.h"

namespace JwwGaibu {

void TJGdata::StopJwwGaibu() {}
bool TJGdata::SaveTempFile(std::u16string_view /*fn*/) { return {}; }
void TJGdata::SendMem(std::u16string_view /*s*/) {}

} // namespace JwwGaibu
