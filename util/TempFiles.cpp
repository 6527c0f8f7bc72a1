// The temporary files of a replacement, on every platform: their names, whose
// they are, and the removal of those a killed process left behind. The folder
// listing and the question whether a process lives are the platform's
// (FileNative.h).
#include <JwwGaibu/MyFunc.h>

#include "FileIo.h"
#include "FileNative.h"

namespace MyFunc {

namespace FileIo {

namespace {

// A mark no other program puts in its names.
constexpr std::u16string_view kTempMark = u".jwwtmp-";

void AppendNumber(std::u16string& out, uint64_t n) {
  char16_t digits[20];
  size_t k = 0;
  do {
    digits[k++] = static_cast<char16_t>(u'0' + n % 10);
    n /= 10;
  } while (n > 0);
  while (k > 0) out += digits[--k];
}

} // namespace

std::u16string TempFileName(std::u16string_view target, uint32_t process, uint32_t n) {
  std::u16string name(target);
  name += kTempMark;
  AppendNumber(name, process);
  name += u'-';
  AppendNumber(name, n);
  return name;
}

uint32_t TempOwner(std::u16string_view name, std::u16string_view base) {
  // Compared as written: the names we make keep the target's own letters.
  if (name.size() <= base.size() + kTempMark.size() || !name.starts_with(base)) return 0;
  name.remove_prefix(base.size());
  if (!name.starts_with(kTempMark)) return 0;
  name.remove_prefix(kTempMark.size());
  const size_t dash = name.find(u'-');
  if (dash == 0 || dash == std::u16string_view::npos || dash > 10 || dash + 1 == name.size())
    return 0;
  for (size_t i = 0; i < name.size(); ++i)
    if (i != dash && (name[i] < u'0' || name[i] > u'9')) return 0;
  uint64_t process = 0;
  for (size_t i = 0; i < dash; ++i) process = process * 10 + (name[i] - u'0');
  return process > 0 && process <= 0x7FFFFFFF ? static_cast<uint32_t>(process) : 0;
}

} // namespace FileIo

void RemoveStaleTempFiles(std::u16string_view fn) {
  try {
    if (fn.empty() || fn.find(u'\0') != std::u16string_view::npos) return;
    const size_t folderLength = FileIo::Native::FolderLength(fn);
    const std::u16string_view folder = fn.substr(0, folderLength);
    const std::u16string_view base = fn.substr(folderLength);
    if (base.empty()) return;
    std::u16string prefix(base);
    prefix += FileIo::kTempMark;
    const uint32_t self = FileIo::Native::ThisProcess();
    FileIo::Native::ForEachOwnFile(folder, prefix, [&](std::u16string_view name) {
      const uint32_t owner = FileIo::TempOwner(name, base);
      // A live process is still writing it; a process we may not ask about is
      // no business of ours.
      if (owner == 0 || owner == self || !FileIo::Native::ProcessGone(owner)) return;
      std::u16string path(folder);
      path += name;
      FileIo::Native::Remove(path);
    });
  } catch (...) {
    // Whatever is left, the next start sweeps again.
  }
}

} // namespace MyFunc
