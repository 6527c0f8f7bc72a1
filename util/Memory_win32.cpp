// Memory advice on Windows: large pages need a privilege a draftsman's account
// does not hold, so the advice does nothing here.
#include "ByteBuffer.h"

namespace MyFunc {

void AdviseLargeBlock(void* p, size_t bytes) {
  (void)p;
  (void)bytes;
}

} // namespace MyFunc
