// Forced failures of the file layer for one test: set on construction, all off
// again when the guard goes out of scope.
#pragma once

#include "FileIo.h"

namespace TestFiles {

class TForcedFaults {
public:
  explicit TForcedFaults(const MyFunc::FileIo::TFaultPlan& plan) {
    MyFunc::FileIo::Faults() = plan;
  }
  ~TForcedFaults() { MyFunc::FileIo::Faults() = {}; }
  TForcedFaults(const TForcedFaults&) = delete;
  TForcedFaults& operator=(const TForcedFaults&) = delete;
};

} // namespace TestFiles
