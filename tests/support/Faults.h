// Forced failures of the file layer, for the tests: the plan (one per process,
// all off by default), and a guard that sets it for one test and turns it all
// off again when it goes out of scope. Linking the plan sets the file layer's
// failure hook; the installed library holds neither.
#pragma once

#include <cstdint>
#include <vector>

#include "FileIo.h"

namespace MyFunc::FileIo {

// Each field names the system call it makes fail; -1 and false force nothing.
struct TFaultPlan {
  int64_t readFailsAfter = -1;         // a read fails once this many bytes of the file were read
  int64_t readAtFailsBeyond = -1;      // a positioned read (ReadAt) reaching past this offset fails
  bool tempCreateFails = false;        // the temporary file of a replacement cannot be created
  int64_t tempWriteFailsAfter = -1;    // writing the temporary file fails beyond this many bytes
  bool renameFails = false;            // the temporary file cannot be renamed over the target
  bool inPlaceOpenFails = false;       // the target cannot be opened for writing in place
  int64_t inPlaceWriteFailsAfter = -1; // writing the target in place fails beyond this many bytes
  bool deleteFails = false;            // DeleteFileSafe cannot delete the file
  // Writing the temporary file stops for good beyond this many bytes, so that a
  // test can kill the process in the middle of a replacement (POSIX).
  int64_t tempWritePausesAfter = -1;
  bool tempFlushFails = false;    // the temporary file's bytes cannot be sent to the disk
  bool folderFlushFails = false;  // the folder, after the rename, cannot be sent to the disk
  bool inPlaceFlushFails = false; // the bytes written in place cannot be sent to the disk
};
TFaultPlan& Faults();
// The places the file layer came to, in order, since the last TForcedFaults was
// made: each is asked just before its system call, so the list is the order of
// the calls.
std::vector<TFailPoint> AskedPoints();
void ForgetAskedPoints();

} // namespace MyFunc::FileIo

namespace TestFiles {

class TForcedFaults {
public:
  explicit TForcedFaults(const MyFunc::FileIo::TFaultPlan& plan) {
    MyFunc::FileIo::Faults() = plan;
    MyFunc::FileIo::ForgetAskedPoints();
  }
  ~TForcedFaults() { MyFunc::FileIo::Faults() = {}; }
  TForcedFaults(const TForcedFaults&) = delete;
  TForcedFaults& operator=(const TForcedFaults&) = delete;
};

} // namespace TestFiles
