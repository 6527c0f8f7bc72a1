// The file frame of the reader: the host's exchange file is read front to back,
// its encoding decides MojiCode, and every line goes to the line parser in order.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Beside.h"
#include "ByteBuffer.h"
#include "FileIo.h"
#include "Reader.h"

namespace JwwGaibu {

namespace {

using MyFunc::FileIo::TFileReader;

// A file is parsed a piece at a time, so that it is never held whole.
constexpr size_t kPiece = size_t{4} << 20;

// Reads until bytes holds want bytes or the file ends; at the end, atEnd is set.
// False on a read error.
bool Fill(TFileReader& file, MyFunc::TByteBuffer& bytes, size_t& used, size_t want, bool& atEnd) {
  if (bytes.Size() < want) bytes.Resize(want);
  while (used < want) {
    const int64_t r = file.Read(bytes.Data() + used, want - used);
    if (r < 0) return false;
    if (r == 0) {
      atEnd = true;
      return true;
    }
    used += static_cast<size_t>(r);
  }
  return true;
}

// Where the whole lines of bytes end: after their last CR or LF; 0 when none.
size_t WholeLines(std::string_view bytes) {
  const size_t at = bytes.find_last_of("\r\n");
  return at == std::string_view::npos ? 0 : at + 1;
}

// The rest of a file, after the part already in bytes (its mark, of mark bytes,
// at the front), in an encoding whose line breaks are single bytes that no
// character holds (UTF-8, an ANSI code page that keeps ASCII): its room reserved
// by the estimate of its lines, then its lines parsed a piece at a time by parse.
// A line cut by a piece's end waits for the next piece; a line longer than a
// piece grows the buffer; a CR LF cut between two pieces leaves an empty line,
// which changes nothing.
bool ReadInPieces(TJGdata& jg, TFileReader& file, MyFunc::TByteBuffer& bytes, size_t used,
                  bool atEnd, size_t mark, void (*parse)(TJGdata&, std::string_view)) {
  TEntityCounts counts;
  if (atEnd) {
    counts = CountEntityLines(std::string_view(bytes.Data() + mark, used - mark));
  } else {
    std::string lanes[2];
    const auto readPiece = [&file, &lanes, mark](int lane, int64_t at, size_t n,
                                                 std::string_view& piece) {
      std::string& held = lanes[lane];
      held.resize(n);
      size_t got = 0;
      while (got < n) {
        const int64_t r = file.ReadAt(static_cast<int64_t>(mark) + at + static_cast<int64_t>(got),
                                      held.data() + got, n - got);
        if (r < 0) return false;
        if (r == 0) break;
        got += static_cast<size_t>(r);
      }
      piece = std::string_view(held.data(), got);
      return true;
    };
    if (!EstimateEntityLines(std::max<int64_t>(file.Size() - static_cast<int64_t>(mark), 0),
                             readPiece, counts))
      return false;
  }
  ReserveForCounts(jg, counts);
  // While one piece is parsed, the next is read into the other buffer, behind the
  // line the first one cuts.
  MyFunc::TByteBuffer other;
  size_t start = mark;
  for (;;) {
    const std::string_view held(bytes.Data() + start, used - start);
    const size_t whole = atEnd ? held.size() : WholeLines(held);
    if (atEnd) {
      // The other buffer, as large as the longest line, is not needed for the
      // last piece: released before its lines become text in the model.
      other = MyFunc::TByteBuffer();
      parse(jg, held);
      return true;
    }
    const size_t rest = held.size() - whole;
    const size_t want = std::max(kPiece, 2 * rest);
    if (other.Size() < want) other.Resize(want);
    std::memcpy(other.Data(), held.data() + whole, rest);
    size_t nextUsed = rest;
    bool nextAtEnd = false;
    // (The future waits for the read when it goes, on every way out of here.)
    std::future<bool> next =
        MyFunc::RunBeside([&] { return Fill(file, other, nextUsed, want, nextAtEnd); });
    parse(jg, held.substr(0, whole));
    if (!next.get()) return false;
    std::swap(bytes, other);
    used = nextUsed;
    atEnd = nextAtEnd;
    start = 0;
  }
}

} // namespace

TOpenResult TJGdata::Open(std::u16string_view fn) {
  MojiCode = false;
  try {
    if (!MyFunc::FileExistsSafe(fn))
      return MyFunc::PathExists(fn) ? TOpenResult::Unreadable : TOpenResult::Missing;
    // All or nothing: the lines go into a copy of the model that replaces it only
    // when the whole file was read and every line parsed. A read that fails
    // part-way, or memory that runs out while parsing, leaves the model as it was.
    TFileReader file(fn);
    if (!file.Ok()) return TOpenResult::Unreadable;
    TJGdata next(*this);
    // The first piece shows the encoding.
    MyFunc::TByteBuffer bytes;
    size_t used = 0;
    bool atEnd = false;
    if (!Fill(file, bytes, used, kPiece, atEnd)) return TOpenResult::Unreadable;
    MyFunc::TTextEncoding encoding = MyFunc::TTextEncoding::Ansi;
    const size_t mark = MyFunc::DetectTextEncoding(std::string_view(bytes.Data(), used), encoding);
    if (encoding == MyFunc::TTextEncoding::Utf8Bom) {
      if (!ReadInPieces(next, file, bytes, used, atEnd, mark, ParseUtf8Lines))
        return TOpenResult::Unreadable;
    } else if (encoding == MyFunc::TTextEncoding::Ansi && MyFunc::AnsiKeepsAscii()) {
      if (!ReadInPieces(next, file, bytes, used, atEnd, mark, ParseAnsiLines))
        return TOpenResult::Unreadable;
    } else {
      // UTF-16, or a code page whose bytes are not ASCII's: read whole, then
      // decoded a block of lines at a time.
      while (!atEnd)
        if (!Fill(file, bytes, used, std::max(used * 2, kPiece), atEnd))
          return TOpenResult::Unreadable;
      const std::string_view all(bytes.Data(), used);
      if (encoding == MyFunc::TTextEncoding::Ansi)
        ReserveForCounts(next, EstimateEntityLines(all.substr(mark)));
      MyFunc::ForEachLineOfBytes(all, [&next](std::u16string_view line) { ParseLine(next, line); });
    }
    next.MojiCode = encoding == MyFunc::TTextEncoding::Utf8Bom;
    *this = std::move(next);
    return TOpenResult::Read;
  } catch (...) {
    return TOpenResult::Unreadable;
  }
}

bool TJGdata::OpenTempFile(std::u16string_view fn) {
  Open(fn);
  return false;
}

} // namespace JwwGaibu
