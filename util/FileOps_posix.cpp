// File questions and whole-file I/O on POSIX: paths go to the system as UTF-8.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "FileIo.h"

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

// Opens what is a regular file only, without waiting on a FIFO: O_NONBLOCK for
// the open, then the kind of what was opened decides, then blocking again.
int OpenRegular(const char* p, int flags, mode_t mode = 0) {
  const int fd = OpenNoIntr(p, flags | O_NONBLOCK, mode);
  if (fd < 0) return -1;
  struct stat st;
  const int fl = ::fcntl(fd, F_GETFL);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || fl < 0 ||
      ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// --- temporary files of a replacement ---------------------------------------
//
// A temporary file is named "<target>.jwwtmp-<pid>-<n>": the target's own name,
// a mark no other program uses, and the process that writes it. A process that
// is killed while it writes leaves it behind; the next replacement of the same
// target removes it once that process is gone. SIGTERM, SIGINT and SIGHUP
// remove it at once: the handler only unlinks a path prepared before the file
// was made, then lets the signal take its course.

constexpr char kTempMark[] = ".jwwtmp-";

// One temporary file being written, as the handler sees it.
struct TArmedTemp {
  std::atomic<int> state{0}; // 0 free, 1 being filled in, 2 armed
  char path[4096];
};
constexpr int kArmedSlots = 8;
TArmedTemp gArmed[kArmedSlots];

constexpr int kCleanSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kSignalCount = 3;
struct sigaction gPrevious[kSignalCount];
bool gInstalled[kSignalCount] = {};
std::atomic<bool> gSignalled[kSignalCount] = {};
int gArmedCount = 0; // under gArmMutex
std::mutex gArmMutex;

extern "C" void RemoveTempsOnSignal(int sig) {
  const int savedErrno = errno;
  for (TArmedTemp& t : gArmed)
    if (t.state.load() == 2) ::unlink(t.path);
  // The default action again, then the signal: the process ends as it would
  // have, with the status the signal gives.
  for (int i = 0; i < kSignalCount; ++i)
    if (kCleanSignals[i] == sig) {
      gSignalled[i].store(true);
      ::sigaction(sig, &gPrevious[i], nullptr);
    }
  ::raise(sig);
  errno = savedErrno;
}

// Arms the handler for path; the slot to disarm, or -1 (too many at once, or a
// path too long: the next run still removes the file).
int ArmTemp(const std::string& path) {
  if (path.size() >= sizeof gArmed[0].path) return -1;
  std::lock_guard<std::mutex> lock(gArmMutex);
  int slot = -1;
  for (int i = 0; i < kArmedSlots && slot < 0; ++i) {
    int expected = 0;
    if (gArmed[i].state.compare_exchange_strong(expected, 1)) slot = i;
  }
  if (slot < 0) return -1;
  std::memcpy(gArmed[slot].path, path.c_str(), path.size() + 1);
  gArmed[slot].state.store(2);
  if (gArmedCount++ == 0) {
    for (int i = 0; i < kSignalCount; ++i) {
      gInstalled[i] = false;
      gSignalled[i].store(false);
      if (::sigaction(kCleanSignals[i], nullptr, &gPrevious[i]) != 0) continue;
      // Only a signal that would end the process: one it ignores (nohup) stays
      // ignored, one the program handles itself stays its own business.
      if ((gPrevious[i].sa_flags & SA_SIGINFO) || gPrevious[i].sa_handler != SIG_DFL) continue;
      struct sigaction sa {};
      sa.sa_handler = RemoveTempsOnSignal;
      sigfillset(&sa.sa_mask);
      sa.sa_flags = SA_RESTART;
      gInstalled[i] = ::sigaction(kCleanSignals[i], &sa, nullptr) == 0;
    }
  }
  return slot;
}

void DisarmTemp(int slot) {
  if (slot < 0) return;
  std::lock_guard<std::mutex> lock(gArmMutex);
  gArmed[slot].state.store(0);
  if (--gArmedCount == 0)
    for (int i = 0; i < kSignalCount; ++i)
      // A handler that ran has put the previous action back already.
      if (gInstalled[i] && !gSignalled[i].load())
        ::sigaction(kCleanSignals[i], &gPrevious[i], nullptr);
}

// The pid in a name "<base>.jwwtmp-<pid>-<n>", or 0 when the name is not one of
// ours for that base.
pid_t TempOwner(std::string_view name, std::string_view base) {
  if (name.size() <= base.size() + sizeof kTempMark - 1 || name.substr(0, base.size()) != base)
    return 0;
  name.remove_prefix(base.size());
  if (name.substr(0, sizeof kTempMark - 1) != kTempMark) return 0;
  name.remove_prefix(sizeof kTempMark - 1);
  const size_t dash = name.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash > 10 || dash + 1 == name.size()) return 0;
  for (size_t i = 0; i < name.size(); ++i)
    if (i != dash && (name[i] < '0' || name[i] > '9')) return 0;
  long long pid = 0;
  for (size_t i = 0; i < dash; ++i) pid = pid * 10 + (name[i] - '0');
  return pid > 0 && pid <= 0x7FFFFFFF ? static_cast<pid_t>(pid) : 0;
}

// Removes the temporary files that replacements of target left behind when their
// process was killed: ours by name, regular files of this user, and the process
// that wrote them is gone.
void RemoveStaleTemps(const std::string& target) {
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const pid_t self = ::getpid();
  while (const dirent* e = ::readdir(dir)) {
    const pid_t owner = TempOwner(e->d_name, base);
    if (owner == 0 || owner == self) continue;
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue; // alive, or not ours to ask
    const std::string path = (slash == std::string::npos ? "" : folder) + e->d_name;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
      ::unlink(path.c_str());
  }
  ::closedir(dir);
}

} // namespace

TPathKind PathKind(std::u16string_view fn) {
  try {
    std::string p;
    if (!NativePath(fn, p)) return TPathKind::Missing;
    struct stat st;
    if (::stat(p.c_str(), &st) != 0) {
      const int error = errno;
      if ((error == ENOENT || error == ENOTDIR) && ::lstat(p.c_str(), &st) != 0)
        return TPathKind::Missing;
      return TPathKind::Other;
    }
    if (S_ISREG(st.st_mode)) return TPathKind::File;
    if (S_ISDIR(st.st_mode)) return TPathKind::Folder;
    if (S_ISFIFO(st.st_mode)) return TPathKind::Fifo;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return TPathKind::Device;
    return TPathKind::Other;
  } catch (...) {
    return TPathKind::Other;
  }
}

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
    if (!NativePath(fn, p) || FileIo::Forced(FileIo::TFailPoint::Delete)) return false;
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
  // A FIFO, a device or a folder is no file to read: refused, without waiting.
  const int fd = OpenRegular(p.c_str(), O_RDONLY);
  if (fd < 0) return;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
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
  int armed = -1; // the signal handler's slot for temp
};

TReplaceWriter::TReplaceWriter(std::u16string_view path) {
  try {
    auto impl = std::make_unique<TImpl>();
    if (!NativePath(path, impl->target)) return;
    // A fresh name beside the target: the rename stays within one file system.
    static std::atomic<unsigned> counter{0};
    if (Forced(TFailPoint::TempCreate)) return;
    RemoveStaleTemps(impl->target);
    for (int attempt = 0; attempt < 100 && impl->fd < 0; ++attempt) {
      impl->temp = impl->target + kTempMark + std::to_string(::getpid()) + "-" +
                   std::to_string(counter.fetch_add(1));
      impl->fd = OpenNoIntr(impl->temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      if (impl->fd < 0 && errno != EEXIST) break;
    }
    if (impl->fd < 0) return;
    impl->armed = ArmTemp(impl->temp);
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
  DisarmTemp(impl_->armed);
}

bool TReplaceWriter::Ok() const { return impl_ && impl_->fd >= 0 && !impl_->failed; }

bool TReplaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  const int64_t pauseAt = ForcedLimit(TFailPoint::TempWritePause);
  if (pauseAt >= 0 && impl_->written + static_cast<int64_t>(bytes.size()) > pauseAt) {
    (void)WriteAllFd(impl_->fd, bytes.data(), bytes.size(), impl_->written, pauseAt);
    for (;;) ::pause(); // until a signal ends the process
  }
  if (!WriteAllFd(impl_->fd, bytes.data(), bytes.size(), impl_->written,
                  ForcedLimit(TFailPoint::TempWriteAfter)))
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
  if (ok && !Forced(TFailPoint::Rename) &&
      ::rename(impl_->temp.c_str(), impl_->target.c_str()) == 0) {
    impl_->temp.clear(); // nothing left to remove
    DisarmTemp(impl_->armed);
    impl_->armed = -1;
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
    if (!NativePath(path, p) || Forced(TFailPoint::InPlaceOpen)) return;
    // Only a regular file is written in place; a FIFO without a reader refuses
    // the open instead of waiting for one.
    const int fd = OpenRegular(p.c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd < 0) return;
    if (::ftruncate(fd, 0) != 0) {
      ::close(fd);
      return;
    }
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

// The host must never read part of an answer: a write that did not end well
// leaves the file empty, which the host reads as no commands.
TInPlaceWriter::~TInPlaceWriter() {
  if (!impl_ || impl_->fd < 0) return;
  (void)::ftruncate(impl_->fd, 0); // not committed
  ::close(impl_->fd);
}

bool TInPlaceWriter::Ok() const { return impl_ && impl_->fd >= 0 && !impl_->failed; }

bool TInPlaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  if (!WriteAllFd(impl_->fd, bytes.data(), bytes.size(), impl_->written,
                  ForcedLimit(TFailPoint::InPlaceWriteAfter))) {
    impl_->failed = true;
    (void)::ftruncate(impl_->fd, 0);
  }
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
