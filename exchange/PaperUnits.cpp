// From paper millimetres to the units an entity's lengths are stored in.
#include <JwwGaibu/JwwGaibu.h>

namespace JwwGaibu {

double TJGdata::PaperToFileFactor(int32_t lgrp) const {
  // A file in paper millimetres ("bz") holds every length as the paper shows it;
  // otherwise lengths are in the drawing's units of each layer group's scale.
  if (Zusun) return 1.0;
  if (lgrp < 0 || lgrp > 15) return 1.0;
  return LGrpScale[lgrp];
}

} // namespace JwwGaibu
