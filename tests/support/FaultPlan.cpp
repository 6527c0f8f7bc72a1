// The tests' fault plan, answering the file layer's failure hook. The hook is
// set as soon as this file is linked in, that is in every test that uses the
// plan; the library itself only ever sees a null hook.
#include "Faults.h"
#include "FileIo.h"

namespace MyFunc::FileIo {

namespace {

int64_t Yes(bool fails) { return fails ? 0 : -1; }

int64_t PlanAnswer(TFailPoint point) {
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
  case TFailPoint::Rename:
    return Yes(plan.renameFails);
  case TFailPoint::InPlaceOpen:
    return Yes(plan.inPlaceOpenFails);
  case TFailPoint::InPlaceWriteAfter:
    return plan.inPlaceWriteFailsAfter;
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

} // namespace MyFunc::FileIo
