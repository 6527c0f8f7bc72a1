// Whole-file writing on every platform: a replacement through a temporary file
// beside the target, or a write in place, each with the forced failures of the
// tests and in the order that keeps an answer whole through a power loss; and
// the deletion that follows a write that failed. The system calls are the
// platform's (FileNative.h).
#include <atomic>
#include <string>

#include <JwwGaibu/MyFunc.h>

#include "FileIo.h"
#include "FileNative.h"

namespace MyFunc {

bool DeleteFileSafe(std::u16string_view fn) {
  try {
    if (fn.empty() || fn.find(u'\0') != std::u16string_view::npos) return false;
    return !FileIo::Forced(FileIo::TFailPoint::Delete) && FileIo::Native::Remove(fn);
  } catch (...) {
    return false;
  }
}

namespace FileIo {

namespace {

using Native::kNoFile;
using Native::TFile;

// Writes all n bytes; written counts the bytes of the file so far. A forced
// failure (failAt not negative) stops the write once the file would grow beyond
// failAt bytes, after writing up to there, as a full disk would.
bool WriteCounted(TFile file, const char* p, size_t n, int64_t& written, int64_t failAt) {
  bool forced = false;
  if (failAt >= 0 && written + static_cast<int64_t>(n) > failAt) {
    n = failAt > written ? static_cast<size_t>(failAt - written) : 0;
    forced = true;
  }
  if (n > 0 && !Native::WriteAll(file, p, n)) return false;
  written += static_cast<int64_t>(n);
  return !forced;
}

} // namespace

struct TReplaceWriter::TImpl {
  std::u16string target;
  std::u16string temp;
  TFile file = kNoFile;
  int64_t written = 0;
  bool failed = false;
  int armed = -1; // the signal handler's slot for temp
};

TReplaceWriter::TReplaceWriter(std::u16string_view path) {
  try {
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return;
    if (Forced(TFailPoint::TempCreate)) return;
    auto impl = std::make_unique<TImpl>();
    impl->target = path;
    RemoveStaleTempFiles(impl->target);
    // A fresh name beside the target: the rename stays within one file system.
    static std::atomic<uint32_t> counter{0};
    for (int attempt = 0; attempt < 100 && impl->file == kNoFile; ++attempt) {
      impl->temp = TempFileName(impl->target, Native::ThisProcess(), counter.fetch_add(1));
      bool exists = false;
      impl->file = Native::CreateNew(impl->temp, exists);
      if (impl->file == kNoFile && !exists) break;
    }
    if (impl->file == kNoFile) return;
    impl->armed = Native::ArmRemoval(impl->temp);
    // The replacement keeps the permission bits of the file it replaces.
    Native::KeepPermissions(impl->file, impl->target);
    impl_ = std::move(impl);
  } catch (...) {
    impl_.reset();
  }
}

TReplaceWriter::~TReplaceWriter() {
  if (!impl_) return;
  if (impl_->file != kNoFile) Native::Close(impl_->file);
  if (!impl_->temp.empty()) Native::Remove(impl_->temp);
  Native::DisarmRemoval(impl_->armed);
}

bool TReplaceWriter::Ok() const { return impl_ && impl_->file != kNoFile && !impl_->failed; }

bool TReplaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  const int64_t pauseAt = ForcedLimit(TFailPoint::TempWritePause);
  if (pauseAt >= 0 && impl_->written + static_cast<int64_t>(bytes.size()) > pauseAt) {
    (void)WriteCounted(impl_->file, bytes.data(), bytes.size(), impl_->written, pauseAt);
    Native::WaitForever();
  }
  if (!WriteCounted(impl_->file, bytes.data(), bytes.size(), impl_->written,
                    ForcedLimit(TFailPoint::TempWriteAfter)))
    impl_->failed = true;
  return !impl_->failed;
}

bool TReplaceWriter::Commit() {
  if (!Ok()) return false;
  // Readers see the old file or the new one whole: the rename is atomic. After
  // a power loss or a crash of the system too: the bytes reach the disk before
  // the new name does, and the name before the host is told.
  bool ok = !Forced(TFailPoint::TempFlush) && Native::FlushToDisk(impl_->file);
  ok = Native::Close(impl_->file) && ok;
  impl_->file = kNoFile;
  if (ok && !Forced(TFailPoint::Rename) && Native::Replace(impl_->temp, impl_->target)) {
    impl_->temp.clear(); // nothing left to remove
    Native::DisarmRemoval(impl_->armed);
    impl_->armed = -1;
    // The answer is in place either way: a folder that cannot be flushed (some
    // file systems do not offer it) leaves it as any other program leaves its
    // files, and the host reads it right after the tool ends.
    (void)(!Forced(TFailPoint::FolderFlush) && Native::FlushFolderOf(impl_->target));
    return true;
  }
  impl_->failed = true;
  return false; // the destructor removes the temporary file
}

struct TInPlaceWriter::TImpl {
  TFile file = kNoFile;
  int64_t written = 0;
  bool failed = false;
};

TInPlaceWriter::TInPlaceWriter(std::u16string_view path) {
  try {
    if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return;
    if (Forced(TFailPoint::InPlaceOpen)) return;
    auto impl = std::make_unique<TImpl>();
    impl->file = Native::OpenEmptied(path);
    if (impl->file == kNoFile) return;
    impl_ = std::move(impl);
  } catch (...) {
    impl_.reset();
  }
}

// The host must never read part of an answer: a write that did not end well
// leaves the file empty, which the host reads as no commands.
TInPlaceWriter::~TInPlaceWriter() {
  if (!impl_ || impl_->file == kNoFile) return;
  Native::Empty(impl_->file); // not committed
  Native::Close(impl_->file);
}

bool TInPlaceWriter::Ok() const { return impl_ && impl_->file != kNoFile && !impl_->failed; }

bool TInPlaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  if (!WriteCounted(impl_->file, bytes.data(), bytes.size(), impl_->written,
                    ForcedLimit(TFailPoint::InPlaceWriteAfter))) {
    impl_->failed = true;
    Native::Empty(impl_->file);
  }
  return !impl_->failed;
}

bool TInPlaceWriter::Commit() {
  if (!Ok()) return false;
  // Success is told only once the bytes are on the disk; bytes that may not
  // be are dropped, as after any other failed write.
  const bool flushed = !Forced(TFailPoint::InPlaceFlush) && Native::FlushToDisk(impl_->file);
  if (!flushed) Native::Empty(impl_->file);
  const bool closed = Native::Close(impl_->file);
  impl_->file = kNoFile;
  impl_->failed = !(flushed && closed);
  return !impl_->failed;
}

} // namespace FileIo

} // namespace MyFunc
