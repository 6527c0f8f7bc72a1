// The byte buffer whose new room is not zero-filled.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "ByteBuffer.h"

namespace {

TEST(TByteBuffer, GrowsKeepingItsBytes) {
  MyFunc::TByteBuffer b;
  EXPECT_EQ(b.Size(), 0u);
  b.Resize(3);
  b.Data()[0] = 'a';
  b.Data()[1] = 'b';
  b.Data()[2] = 'c';
  b.Resize(5u << 20); // large enough to be given large pages where offered
  EXPECT_EQ(std::string(b.View().substr(0, 3)), "abc");
  b.Data()[(5u << 20) - 1] = 'z';
  b.Resize(2);
  EXPECT_EQ(b.View(), "ab");
  b.Resize(5u << 20); // the room is kept
  EXPECT_EQ(b.Data()[(5u << 20) - 1], 'z');
  // A large block starts on a large page; a moved buffer keeps its block.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.Data()) % (2u << 20), 0u);
  const char* const block = b.Data();
  MyFunc::TByteBuffer moved = std::move(b);
  EXPECT_EQ(moved.Data(), block);
  EXPECT_EQ(moved.View().substr(0, 2), "ab");
}

} // namespace
