// Placeholder: filled in by its own change.
#include "JwwGaibu.h"

namespace JwwGaibu {

void TJGdata::S_EntAll(int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/, int32_t /*a6*/, int32_t /*a7*/, int32_t /*a8*/) {}
void TJGdata::S_EntAllp(int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/, int32_t /*a6*/, int32_t /*a7*/, int32_t /*a8*/) {}
void TJGdata::S_EntLine(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/) {}
bool TJGdata::S_EntLineP(int32_t /*no*/, int32_t /*p*/, int32_t& /*crv*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/) { return {}; }
void TJGdata::S_EntCirc(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/) {}
void TJGdata::S_EntArc(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/) {}
void TJGdata::S_EntText(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a6*/, int32_t /*a7*/) {}
void TJGdata::S_EntPnt(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a5*/) {}
void TJGdata::S_EntMark(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a5*/) {}
void TJGdata::S_EntDim(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a4*/, int32_t /*a5*/, int32_t /*a6*/, int32_t /*a7*/) {}
void TJGdata::S_EntSld2(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/, int32_t /*a5*/) {}
void TJGdata::S_EntSld3(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/) {}
void TJGdata::S_EntSld4(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/) {}
void TJGdata::S_EntSldC(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/) {}
void TJGdata::S_EntSldE(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/, int32_t /*a5*/) {}
void TJGdata::S_EntSldO(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/) {}
void TJGdata::S_EntSldG(int32_t /*no*/, int32_t /*a1*/, int32_t /*a2*/, int32_t /*a3*/, int32_t /*a8*/) {}

} // namespace JwwGaibu
