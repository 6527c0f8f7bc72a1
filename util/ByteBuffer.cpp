// The byte buffer: room grows by doubling, and new room is never zero-filled.
#include "ByteBuffer.h"

#include <cstring>
#include <new>

namespace MyFunc {

void TByteBuffer::TFree::operator()(char* p) const {
  ::operator delete (p, std::align_val_t{align});
}

void TByteBuffer::Resize(size_t n) {
  if (n > room_) {
    size_t room = n > room_ * 2 ? n : room_ * 2;
    // A large block starts and ends on a large page, so that every page of it can
    // be a large one (a block from new starts a little after a page begins).
    constexpr size_t kLarge = size_t{2} << 20;
    size_t align = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    if (room >= kLarge) {
      align = kLarge;
      room = (room + kLarge - 1) / kLarge * kLarge;
    }
    std::unique_ptr<char[], TFree> next(
        static_cast<char*>(::operator new (room, std::align_val_t{align})), TFree{align});
    AdviseLargeBlock(next.get(), room);
    if (size_ > 0) std::memcpy(next.get(), data_.get(), size_);
    data_ = std::move(next);
    room_ = room;
  }
  size_ = n;
}

} // namespace MyFunc
