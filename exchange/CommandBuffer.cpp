// The command buffer: the lines collected for the host, and the exchange file
// written back from them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "CommandLine.h"

namespace JwwGaibu {

std::u16string& LineScratch() {
  thread_local std::u16string scratch;
  scratch.clear();
  return scratch;
}

namespace {

bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

bool HasLineBreak(const std::u16string& s) {
  // The buffer is scanned once per save and nearly every line is free of
  // breaks: four units at a time, a word flags any unit below U+000E (both
  // breaks are), and only a flagged word is looked at unit by unit.
  const char16_t* p = s.data();
  const size_t n = s.size();
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    uint64_t w;
    std::memcpy(&w, p + i, sizeof w);
    if (((w - 0x000E000E000E000EULL) & ~w & 0x8000800080008000ULL) != 0 &&
        (IsBreak(p[i]) || IsBreak(p[i + 1]) || IsBreak(p[i + 2]) || IsBreak(p[i + 3])))
      return true;
  }
  for (; i < n; ++i)
    if (IsBreak(p[i])) return true;
  return false;
}

// The host splits the file at CR and at LF, so a break inside a stored line
// would turn the rest of it into a command line of its own. The host's reader
// drops control characters inside a text anyway, so the line reads the same
// without them.
std::u16string WithoutLineBreaks(const std::u16string& s) {
  std::u16string out;
  out.reserve(s.size());
  for (const char16_t c : s)
    if (!IsBreak(c)) out += c;
  return out;
}

bool WriteLines(std::u16string_view fn, std::span<const std::u16string> lines, bool utf8Bom) {
  if (std::none_of(lines.begin(), lines.end(), HasLineBreak))
    return MyFunc::WriteTextFile(fn, lines, utf8Bom, MyFunc::TWriteMode::ReplaceOrInPlace);
  std::vector<std::u16string> clean;
  clean.reserve(lines.size());
  for (const std::u16string& s : lines) clean.push_back(HasLineBreak(s) ? WithoutLineBreaks(s) : s);
  return MyFunc::WriteTextFile(fn, clean, utf8Bom, MyFunc::TWriteMode::ReplaceOrInPlace);
}

} // namespace

void TJGdata::StopJwwGaibu() {
  t_MemN = 0;
  std::vector<std::u16string>().swap(t_Mem);
}

TSaveResult TJGdata::Save(std::u16string_view fn) {
  bool written = false;
  try {
    const size_t n = t_MemN > 0 ? std::min(static_cast<size_t>(t_MemN), t_Mem.size()) : 0;
    if (n == 0) {
      static const std::u16string kEmpty[1] = {u"hq"};
      written = WriteLines(fn, kEmpty, MojiCode);
    } else {
      written = WriteLines(fn, std::span<const std::u16string>(t_Mem.data(), n), MojiCode);
    }
  } catch (...) {
    written = false;
  }
  if (written) return TSaveResult::Written;
  // The host reads this file back as drawing commands as soon as the tool ends:
  // a file written part-way would give it a part of the commands, drawn as if
  // they were all. (The file as the host wrote it would draw nothing: its first
  // line is "hq"; but which of the two is left cannot be told here.) What is no
  // file (a folder of that name) was not written either, and stays.
  if (!MyFunc::PathExists(fn)) return TSaveResult::FailedDeleted;
  if (MyFunc::FileExistsSafe(fn) && MyFunc::DeleteFileSafe(fn)) return TSaveResult::FailedDeleted;
  return TSaveResult::FailedKept;
}

bool TJGdata::SaveTempFile(std::u16string_view fn) {
  Save(fn);
  return false;
}

void TJGdata::SendMem(std::u16string_view s) {
  const int32_t n = (t_MemN > 0 ? t_MemN : 0) + 1;
  if (n % 1000 == 1 || t_Mem.size() < static_cast<size_t>(n)) {
    // s may lie inside the buffer itself: copy it before the storage moves.
    std::u16string line(s);
    t_Mem.resize(static_cast<size_t>(n) + 999);
    t_Mem[static_cast<size_t>(n) - 1] = std::move(line);
  } else {
    t_Mem[static_cast<size_t>(n) - 1].assign(s);
  }
  t_MemN = n;
}

} // namespace JwwGaibu
