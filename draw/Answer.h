// The commands a tool wrote back, read as the host reads them: with the header of
// the selection it sent (scales, text kinds, colours, paper) and its current
// settings in force until the commands set their own.
#pragma once

#include <JwwGaibu/JwwGaibu.h>

namespace JwcView {

// Makes answer, a model nothing has been read into yet, ready to read the commands
// written back for selection: the selection's header values and layer tables, the
// host's current settings as its current settings and as the attributes in force.
// The answer's "bz" stays its own: whether its lengths are paper millimetres.
void PrepareAnswer(const JwwGaibu::TJGdata& selection, JwwGaibu::TJGdata& answer);

} // namespace JwcView
