// The forced failures of the file layer: one plan per process, off by default.
#include "FileIo.h"

namespace MyFunc::FileIo {

TFaultPlan& Faults() {
  static TFaultPlan plan;
  return plan;
}

} // namespace MyFunc::FileIo
