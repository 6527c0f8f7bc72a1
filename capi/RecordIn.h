// A record handed in by kind number, as its C++ record: for jwg_S_Ent and jwg_A_Ent.
#pragma once

#include "Convert.h"
#include "Handle.h"

#include <string>

namespace JwgCapi {

// f(record) with the record of kind yn that rec (a struct of size bytes) holds;
// the failure's status (recorded) for a kind number of no kind, a struct of
// another size, a null pointer or a string that is not UTF-8.
template <class F>
int32_t WithRecordIn(const jwg_model& m, int32_t yn, const void* rec, int32_t size, F&& f) {
  int32_t status = JWG_OK;
  const bool known = JwwGaibu::WithEntKind(yn, [&](auto kind) {
    using R = typename decltype(kind)::Rec;
    if (size != static_cast<int32_t>(TLayout<R>::size)) {
      status =
          Fail(m, JWG_ERR_ARGUMENT,
               "a struct of " + std::to_string(size) + " bytes where kind " + std::to_string(yn) +
                   "'s jwg_" + TCName<R>::name + " has " + std::to_string(TLayout<R>::size));
      return;
    }
    if (!rec) {
      status = Fail(m, JWG_ERR_ARGUMENT, "no record (a null pointer)");
      return;
    }
    R r;
    if (!GetRecord(static_cast<const unsigned char*>(rec), r)) {
      status = Fail(m, JWG_ERR_TEXT, "a string of the record is not UTF-8");
      return;
    }
    f(r);
  });
  if (!known) return Fail(m, JWG_ERR_ARGUMENT, "no entity kind is numbered " + std::to_string(yn));
  return status;
}

} // namespace JwgCapi
