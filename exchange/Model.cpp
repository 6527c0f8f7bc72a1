// Placeholder: filled in by its own change.
#include "JwwGaibu.h"

namespace JwwGaibu {

TJGdata::TJGdata() { DataInit(); }
TJGdata::~TJGdata() { DataFree(); }
void TJGdata::DataInit() {}
void TJGdata::DataFree() {}
void TJGdata::SetEntNo(int32_t /*a_yn*/, int32_t /*a_no*/) {}
void TJGdata::SetEntAttr(TJwwEntAttr& /*at*/) const {}
void TJGdata::CopyEntAttr(TJwwEntAttr& /*a1*/, const TJwwEntAttr& /*a2*/) const {}
void TJGdata::S_Init() {}
TJwwWriterState TJGdata::GetWriterState() const { return {}; }

} // namespace JwwGaibu
