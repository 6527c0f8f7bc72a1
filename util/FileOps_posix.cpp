// File questions, and the system calls beneath whole-file I/O, on POSIX: paths
// go to the system as UTF-8.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "FileIo.h"
#include "FileNative.h"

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

namespace Native {

namespace {

int Fd(TFile file) { return static_cast<int>(file); }

// --- removal of a temporary file on a signal ---------------------------------
//
// SIGTERM, SIGINT and SIGHUP remove a temporary file at once: the handler only
// unlinks a path prepared before the file was made, then lets the signal take
// its course.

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

} // namespace

TFile CreateNew(std::u16string_view path, bool& exists) {
  exists = false;
  std::string p;
  if (!NativePath(path, p)) return kNoFile;
  const int fd = OpenNoIntr(p.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (fd < 0) exists = errno == EEXIST;
  return fd < 0 ? kNoFile : fd;
}

TFile OpenEmptied(std::u16string_view path) {
  std::string p;
  if (!NativePath(path, p)) return kNoFile;
  // Only a regular file is written in place; a FIFO without a reader refuses
  // the open instead of waiting for one.
  const int fd = OpenRegular(p.c_str(), O_WRONLY | O_CREAT, 0666);
  if (fd < 0) return kNoFile;
  if (::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return kNoFile;
  }
  return fd;
}

bool WriteAll(TFile file, const char* bytes, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(Fd(file), bytes, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool FlushToDisk(TFile file) {
  int r;
  do {
    r = ::fsync(Fd(file));
  } while (r != 0 && errno == EINTR);
  return r == 0;
}

bool Empty(TFile file) { return ::ftruncate(Fd(file), 0) == 0; }

bool Close(TFile file) { return ::close(Fd(file)) == 0; }

void KeepPermissions(TFile file, std::u16string_view target) {
  std::string p;
  struct stat st;
  if (NativePath(target, p) && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    (void)::fchmod(Fd(file), st.st_mode & 07777);
}

bool Replace(std::u16string_view temp, std::u16string_view target) {
  std::string from, to;
  return NativePath(temp, from) && NativePath(target, to) &&
         ::rename(from.c_str(), to.c_str()) == 0;
}

bool FlushFolderOf(std::u16string_view path) {
  std::string folder;
  const size_t length = FolderLength(path);
  if (length == 0) {
    folder.push_back('.'); // not = ".": GCC 12 warns falsely (-Wrestrict) on that with -fPIC
  } else if (!NativePath(path.substr(0, length), folder)) {
    return false;
  }
  const int fd = OpenNoIntr(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  const bool ok = FlushToDisk(fd);
  ::close(fd);
  return ok;
}

bool Remove(std::u16string_view path) {
  std::string p;
  return NativePath(path, p) && ::unlink(p.c_str()) == 0;
}

uint32_t ThisProcess() { return static_cast<uint32_t>(::getpid()); }

bool ProcessGone(uint32_t process) {
  if (process == 0 || process > 0x7FFFFFFF) return false; // no process of ours
  // Alive, or another user's that we may not ask about: not gone.
  return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

size_t FolderLength(std::u16string_view path) {
  const size_t slash = path.rfind(u'/');
  return slash == std::u16string_view::npos ? 0 : slash + 1;
}

void ForEachOwnFile(std::u16string_view folder, std::u16string_view prefix,
                    const std::function<void(std::u16string_view name)>& found) {
  std::string f = ".";
  if (!folder.empty() && !NativePath(folder, f)) return;
  const std::string start = Utf16ToUtf8(prefix);
  DIR* dir = ::opendir(f.c_str());
  if (!dir) return;
  try {
    const uid_t self = ::geteuid();
    const std::string base = folder.empty() ? std::string() : f;
    while (const dirent* e = ::readdir(dir)) {
      const std::string_view name = e->d_name;
      if (!name.starts_with(start)) continue;
      struct stat st;
      const std::string path = base + e->d_name;
      if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == self)
        found(Utf8ToUtf16(name));
    }
  } catch (...) {
  }
  ::closedir(dir);
}

int ArmRemoval(std::u16string_view path) {
  std::string p;
  if (!NativePath(path, p) || p.size() >= sizeof gArmed[0].path) return -1;
  std::lock_guard<std::mutex> lock(gArmMutex);
  int slot = -1;
  for (int i = 0; i < kArmedSlots && slot < 0; ++i) {
    int expected = 0;
    if (gArmed[i].state.compare_exchange_strong(expected, 1)) slot = i;
  }
  if (slot < 0) return -1; // too many at once: the next start removes it
  std::memcpy(gArmed[slot].path, p.c_str(), p.size() + 1);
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

void DisarmRemoval(int slot) {
  if (slot < 0) return;
  std::lock_guard<std::mutex> lock(gArmMutex);
  gArmed[slot].state.store(0);
  if (--gArmedCount == 0)
    for (int i = 0; i < kSignalCount; ++i)
      // A handler that ran has put the previous action back already.
      if (gInstalled[i] && !gSignalled[i].load())
        ::sigaction(kCleanSignals[i], &gPrevious[i], nullptr);
}

void WaitForever() {
  for (;;) ::pause();
}

} // namespace Native

} // namespace FileIo

} // namespace MyFunc
