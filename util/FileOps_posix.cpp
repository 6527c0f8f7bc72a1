// File questions and whole-file I/O on POSIX: paths go to the system as UTF-8.
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "FileIo.h"
#include "MyFunc.h"
#include "TextFile.h"

namespace MyFunc {

namespace {

// A name with an embedded NUL is no usable path: it would name another file.
bool NativePath(std::u16string_view path, std::string& out) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  out = Utf16ToUtf8(path);
  return !out.empty();
}

int OpenNoIntr(const char* p, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(p, flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Writes all n bytes; written counts the bytes of the file so far. A forced
// failure (failAt not negative) stops the write once the file would grow beyond
// failAt bytes, after writing up to there, as a full disk would.
bool WriteAllFd(int fd, const char* p, size_t n, int64_t& written, int64_t failAt) {
  bool forced = false;
  if (failAt >= 0 && written + static_cast<int64_t>(n) > failAt) {
    n = failAt > written ? static_cast<size_t>(failAt - written) : 0;
    forced = true;
  }
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
    written += w;
  }
  return !forced;
}

} // namespace

bool FileExistsSafe(std::u16string_view fn) {
  try {
    std::string p;
    if (!NativePath(fn, p)) return false;
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  } catch (...) {
    return false;
  }
}

bool DeleteFileSafe(std::u16string_view fn) {
  try {
    std::string p;
    if (!NativePath(fn, p) || FileIo::Faults().deleteFails) return false;
    return ::unlink(p.c_str()) == 0;
  } catch (...) {
    return false;
  }
}

bool PathExists(std::u16string_view fn) {
  try {
    std::string p;
    if (!NativePath(fn, p)) return false;
    struct stat st;
    return ::lstat(p.c_str(), &st) == 0;
  } catch (...) {
    return false;
  }
}

namespace FileIo {

struct TFileReader::TImpl {
  int fd = -1;
  int64_t size = 0;
};

TFileReader::TFileReader(std::u16string_view path) : impl_(std::make_unique<TImpl>()) {
  std::string p;
  if (!NativePath(path, p)) return;
  const int fd = OpenNoIntr(p.c_str(), O_RDONLY);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return;
  }
  impl_->fd = fd;
  impl_->size = st.st_size > 0 ? static_cast<int64_t>(st.st_size) : 0;
}

TFileReader::~TFileReader() {
  if (impl_->fd >= 0) ::close(impl_->fd);
}

bool TFileReader::Ok() const { return impl_->fd >= 0; }

int64_t TFileReader::Size() const { return impl_->size; }

int64_t TFileReader::PositionedRead(int64_t offset, char* buf, size_t n) {
  if (impl_->fd < 0) return -1;
  for (;;) {
    const ssize_t r = ::pread(impl_->fd, buf, n, static_cast<off_t>(offset));
    if (r >= 0) return r;
    if (errno != EINTR) return -1;
  }
}

struct TReplaceWriter::TImpl {
  std::string target;
  std::string temp;
  int fd = -1;
  int64_t written = 0;
  bool failed = false;
};

TReplaceWriter::TReplaceWriter(std::u16string_view path) {
  try {
    auto impl = std::make_unique<TImpl>();
    if (!NativePath(path, impl->target)) return;
    // A fresh name beside the target: the rename stays within one file system.
    static std::atomic<unsigned> counter{0};
    if (Faults().tempCreateFails) return;
    for (int attempt = 0; attempt < 100 && impl->fd < 0; ++attempt) {
      impl->temp = impl->target + ".tmp" + std::to_string(::getpid()) + "-" +
                   std::to_string(counter.fetch_add(1));
      impl->fd = OpenNoIntr(impl->temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      if (impl->fd < 0 && errno != EEXIST) break;
    }
    if (impl->fd < 0) return;
    // The replacement keeps the permission bits of the file it replaces.
    struct stat st;
    if (::stat(impl->target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
      (void)::fchmod(impl->fd, st.st_mode & 07777);
    impl_ = std::move(impl);
  } catch (...) {
    impl_.reset();
  }
}

TReplaceWriter::~TReplaceWriter() {
  if (!impl_) return;
  if (impl_->fd >= 0) {
    ::close(impl_->fd);
    impl_->fd = -1;
  }
  if (!impl_->temp.empty()) ::unlink(impl_->temp.c_str());
}

bool TReplaceWriter::Ok() const { return impl_ && impl_->fd >= 0 && !impl_->failed; }

bool TReplaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  if (!WriteAllFd(impl_->fd, bytes.data(), bytes.size(), impl_->written,
                  Faults().tempWriteFailsAfter))
    impl_->failed = true;
  return !impl_->failed;
}

bool TReplaceWriter::Commit() {
  if (!Ok()) return false;
  // Readers see the old file or the new one whole: the rename is atomic. No
  // fsync: the host reads the file right after the tool ends, and a flush to
  // the disk would cost more than the whole write of a large buffer.
  const bool ok = ::close(impl_->fd) == 0;
  impl_->fd = -1;
  if (ok && !Faults().renameFails && ::rename(impl_->temp.c_str(), impl_->target.c_str()) == 0) {
    impl_->temp.clear(); // nothing left to remove
    return true;
  }
  impl_->failed = true;
  return false; // the destructor removes the temporary file
}

struct TInPlaceWriter::TImpl {
  int fd = -1;
  int64_t written = 0;
  bool failed = false;
};

TInPlaceWriter::TInPlaceWriter(std::u16string_view path) {
  try {
    std::string p;
    if (!NativePath(path, p) || Faults().inPlaceOpenFails) return;
    const int fd = OpenNoIntr(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return;
    try {
      impl_ = std::make_unique<TImpl>();
    } catch (...) {
      ::close(fd);
      return;
    }
    impl_->fd = fd;
  } catch (...) {
    impl_.reset();
  }
}

TInPlaceWriter::~TInPlaceWriter() {
  if (impl_ && impl_->fd >= 0) ::close(impl_->fd);
}

bool TInPlaceWriter::Ok() const { return impl_ && impl_->fd >= 0 && !impl_->failed; }

bool TInPlaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  if (!WriteAllFd(impl_->fd, bytes.data(), bytes.size(), impl_->written,
                  Faults().inPlaceWriteFailsAfter))
    impl_->failed = true;
  return !impl_->failed;
}

bool TInPlaceWriter::Commit() {
  if (!Ok()) return false;
  const bool ok = ::close(impl_->fd) == 0;
  impl_->fd = -1;
  impl_->failed = !ok;
  return ok;
}

} // namespace FileIo

} // namespace MyFunc
