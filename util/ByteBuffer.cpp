// The byte buffer: room grows by doubling, and new room is never zero-filled.
#include "ByteBuffer.h"

#include <cstring>

namespace MyFunc {

void TByteBuffer::Resize(size_t n) {
  if (n > room_) {
    const size_t room = n > room_ * 2 ? n : room_ * 2;
    std::unique_ptr<char[]> next(new char[room]); // default-initialised: no fill
    AdviseLargeBlock(next.get(), room);
    if (size_ > 0) std::memcpy(next.get(), data_.get(), size_);
    data_ = std::move(next);
    room_ = room;
  }
  size_ = n;
}

} // namespace MyFunc
