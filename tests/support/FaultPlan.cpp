// The tests' fault plan, answering the file layer's failure hook. The hook is
// set as soon as this file is linked in, that is in every test that uses the
// plan; the library itself only ever sees a null hook.
#include <mutex>

#include "Faults.h"
#include "FileIo.h"

namespace MyFunc::FileIo {

namespace {

int64_t Yes(bool fails) { return fails ? 0 : -1; }

// The reader asks from a second thread too.
std::mutex gAskedMutex;
std::vector<TFailPoint> gAsked;

int64_t PlanAnswer(TFailPoint point) {
  {
    std::lock_guard<std::mutex> lock(gAskedMutex);
    gAsked.push_back(point);
  }
  const TFaultPlan& plan = Faults();
  switch (point) {
  case TFailPoint::ReadAfter:
    return plan.readFailsAfter;
  case TFailPoint::ReadAtBeyond:
    return plan.readAtFailsBeyond;
  case TFailPoint::TempCreate:
    return Yes(plan.tempCreateFails);
  case TFailPoint::TempWriteAfter:
    return plan.tempWriteFailsAfter;
  case TFailPoint::TempWritePause:
    return plan.tempWritePausesAfter;
  case TFailPoint::TempFlush:
    return Yes(plan.tempFlushFails);
  case TFailPoint::Rename:
    return Yes(plan.renameFails);
  case TFailPoint::FolderFlush:
    return Yes(plan.folderFlushFails);
  case TFailPoint::InPlaceOpen:
    return Yes(plan.inPlaceOpenFails);
  case TFailPoint::InPlaceWriteAfter:
    return plan.inPlaceWriteFailsAfter;
  case TFailPoint::InPlaceFlush:
    return Yes(plan.inPlaceFlushFails);
  case TFailPoint::Delete:
    return Yes(plan.deleteFails);
  }
  return -1;
}

[[maybe_unused]] const bool hooked = (failureHook = &PlanAnswer, true);

} // namespace

TFaultPlan& Faults() {
  static TFaultPlan plan;
  return plan;
}

std::vector<TFailPoint> AskedPoints() {
  std::lock_guard<std::mutex> lock(gAskedMutex);
  return gAsked;
}

void ForgetAskedPoints() {
  std::lock_guard<std::mutex> lock(gAskedMutex);
  gAsked.clear();
}

} // namespace MyFunc::FileIo
