// Preloaded into a program under test (LD_PRELOAD): reads of the file named by
// JWW_EIO_NAME (its last path part) fail with EIO from byte JWW_EIO_AFTER on, as
// a failing disk or a lost network share makes them fail part-way. A read that
// crosses that byte returns the bytes before it first.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

bool IsTarget(int fd) {
  const char* name = std::getenv("JWW_EIO_NAME");
  if (!name || !*name) return false;
  char link[64], path[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  if (n <= 0) return false;
  path[n] = '\0';
  const char* last = std::strrchr(path, '/');
  return std::strcmp(last ? last + 1 : path, name) == 0;
}

// How many of n bytes at offset may be read; -1 when the read fails.
ssize_t Allowed(int fd, off_t offset, size_t n) {
  if (!IsTarget(fd)) return static_cast<ssize_t>(n);
  const char* after = std::getenv("JWW_EIO_AFTER");
  const long long limit = after ? std::atoll(after) : 0;
  // The end of the file reads as the end, as on a sound disk.
  struct stat st;
  if (::fstat(fd, &st) == 0 && offset >= st.st_size) return static_cast<ssize_t>(n);
  if (offset >= limit) {
    errno = EIO;
    return -1;
  }
  const long long left = limit - offset;
  return static_cast<ssize_t>(static_cast<long long>(n) < left ? n : left);
}

template <class F> F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

ssize_t pread(int fd, void* buf, size_t n, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  const ssize_t allowed = Allowed(fd, offset, n);
  return allowed < 0 ? -1 : next(fd, buf, static_cast<size_t>(allowed), offset);
}

ssize_t pread64(int fd, void* buf, size_t n, off_t offset) {
  static const auto next = Next<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
  const ssize_t allowed = Allowed(fd, offset, n);
  return allowed < 0 ? -1 : next(fd, buf, static_cast<size_t>(allowed), offset);
}

ssize_t read(int fd, void* buf, size_t n) {
  static const auto next = Next<ssize_t (*)(int, void*, size_t)>("read");
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  const ssize_t allowed = at < 0 ? static_cast<ssize_t>(n) : Allowed(fd, at, n);
  return allowed < 0 ? -1 : next(fd, buf, static_cast<size_t>(allowed));
}

} // extern "C"
