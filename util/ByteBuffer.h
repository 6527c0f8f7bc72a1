// Internal to the library: a block of bytes whose room is not zero-filled first,
// so that a large file is read straight into fresh memory, and the advice that
// lets the system back large blocks with few, large pages.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace MyFunc {

class TByteBuffer {
public:
  // The first n bytes; the bytes kept from before keep their values, new ones
  // are unset. Throws std::bad_alloc when memory runs out.
  void Resize(size_t n);
  char* Data() { return data_.get(); }
  size_t Size() const { return size_; }
  std::string_view View() const { return {data_.get(), size_}; }

private:
  // Frees a block allocated with its alignment.
  struct TFree {
    size_t align;
    void operator()(char* p) const;
  };
  std::unique_ptr<char[], TFree> data_{nullptr, TFree{__STDCPP_DEFAULT_NEW_ALIGNMENT__}};
  size_t size_ = 0, room_ = 0;
};

// A block of memory that is about to be filled whole, from the front: on Linux
// the system may then give it large pages, so that filling it costs a few page
// faults instead of one per 4 KB. Advice only: nothing changes elsewhere, nor
// for a block smaller than a large page.
void AdviseLargeBlock(void* p, size_t bytes);

// Reads every byte of the file at path, as ReadFileBytes does.
bool ReadFileBytes(std::u16string_view path, TByteBuffer& bytes);

} // namespace MyFunc
