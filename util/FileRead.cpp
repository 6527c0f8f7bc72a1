// Reading files, on top of the platform's positioned reads: front to back with
// the forced failures of the tests, and whole.
#include "FileIo.h"

namespace MyFunc::FileIo {

// Set only by the tests' fault plan: the programs never force a failure.
constinit TFailureHook failureHook = nullptr;

int64_t TFileReader::ReadAt(int64_t offset, char* buf, size_t n) {
  const int64_t failBeyond = ForcedLimit(TFailPoint::ReadAtBeyond);
  if (failBeyond >= 0 && offset + static_cast<int64_t>(n) > failBeyond) return -1;
  return PositionedRead(offset, buf, n);
}

int64_t TFileReader::Read(char* buf, size_t n) {
  const int64_t r = PositionedRead(pos_, buf, n);
  if (r <= 0) return r;
  const int64_t failAt = ForcedLimit(TFailPoint::ReadAfter);
  if (failAt >= 0 && pos_ + r > failAt) return -1;
  pos_ += r;
  return r;
}

bool ReadAll(std::u16string_view path, TByteBuffer& bytes) {
  TFileReader file(path);
  if (!file.Ok()) return false;
  // Sized from the file, one byte more to see the end at once; a file that grows
  // meanwhile is still read to its end.
  TByteBuffer buf;
  buf.Resize(file.Size() > 0 ? static_cast<size_t>(file.Size()) + 1 : 4096);
  size_t used = 0;
  for (;;) {
    if (used == buf.Size()) buf.Resize(buf.Size() * 2);
    const int64_t r = file.Read(buf.Data() + used, buf.Size() - used);
    if (r < 0) return false;
    if (r == 0) break;
    used += static_cast<size_t>(r);
  }
  buf.Resize(used);
  bytes = std::move(buf);
  return true;
}

} // namespace MyFunc::FileIo
