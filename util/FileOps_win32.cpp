// File questions and whole-file I/O on Windows, through the wide-character API.
#include <windows.h>

#include <atomic>
#include <string>
#include <string_view>

#include <JwwGaibu/MyFunc.h>

#include "FileIo.h"

namespace MyFunc {

namespace {

// A name with an embedded NUL is no usable path: it would name another file.
bool NativePath(std::u16string_view path, std::wstring& out) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  out.assign(path.begin(), path.end());
  return true;
}

// Writes all n bytes; written counts the bytes of the file so far. A forced
// failure (failAt not negative) stops the write once the file would grow beyond
// failAt bytes, after writing up to there, as a full disk would.
bool WriteAllHandle(HANDLE h, const char* p, size_t n, int64_t& written, int64_t failAt) {
  bool forced = false;
  if (failAt >= 0 && written + static_cast<int64_t>(n) > failAt) {
    n = failAt > written ? static_cast<size_t>(failAt - written) : 0;
    forced = true;
  }
  while (n > 0) {
    const DWORD part = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
    DWORD done = 0;
    if (!::WriteFile(h, p, part, &done, nullptr) || done == 0) return false;
    p += done;
    n -= done;
    written += done;
  }
  return !forced;
}

// --- temporary files of a replacement ---------------------------------------
//
// A temporary file is named "<target>.jwwtmp-<pid>-<n>": the target's own name,
// a mark no other program uses, and the process that writes it. A process that
// is killed while it writes leaves it behind; the next replacement of the same
// target removes it once that process is gone.

constexpr wchar_t kTempMark[] = L".jwwtmp-";

// The process id in a name "<base>.jwwtmp-<pid>-<n>", or 0 when the name is not
// one of ours for that base.
DWORD TempOwner(std::wstring_view name, std::wstring_view base) {
  const size_t mark = sizeof kTempMark / sizeof kTempMark[0] - 1;
  if (name.size() <= base.size() + mark) return 0;
  // Windows compares names without regard to case; the names we make keep it.
  if (name.substr(0, base.size()) != base) return 0;
  name.remove_prefix(base.size());
  if (name.substr(0, mark) != kTempMark) return 0;
  name.remove_prefix(mark);
  const size_t dash = name.find(L'-');
  if (dash == 0 || dash == std::wstring_view::npos || dash > 10 || dash + 1 == name.size())
    return 0;
  for (size_t i = 0; i < name.size(); ++i)
    if (i != dash && (name[i] < L'0' || name[i] > L'9')) return 0;
  unsigned long long pid = 0;
  for (size_t i = 0; i < dash; ++i) pid = pid * 10 + static_cast<unsigned>(name[i] - L'0');
  return pid > 0 && pid <= 0xFFFFFFFFull ? static_cast<DWORD>(pid) : 0;
}

// Whether the process with this id has ended (or never was).
bool ProcessGone(DWORD pid) {
  const HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!h) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool ended = ::GetExitCodeProcess(h, &code) && code != STILL_ACTIVE;
  ::CloseHandle(h);
  return ended;
}

// Removes the temporary files that replacements of target left behind when their
// process was killed: ours by name, and the process that wrote them is gone.
void RemoveStaleTemps(const std::wstring& target) {
  const size_t sep = target.find_last_of(L"\\/:");
  const std::wstring folder = sep == std::wstring::npos ? L"" : target.substr(0, sep + 1);
  const std::wstring base = sep == std::wstring::npos ? target : target.substr(sep + 1);
  WIN32_FIND_DATAW found;
  const HANDLE find = ::FindFirstFileW((target + kTempMark + L"*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return;
  const DWORD self = ::GetCurrentProcessId();
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    const DWORD owner = TempOwner(found.cFileName, base);
    if (owner == 0 || owner == self || !ProcessGone(owner)) continue;
    ::DeleteFileW((folder + found.cFileName).c_str());
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
}

} // namespace

TPathKind PathKind(std::u16string_view fn) {
  try {
    std::wstring p;
    if (!NativePath(fn, p)) return TPathKind::Missing;
    const DWORD a = ::GetFileAttributesW(p.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = ::GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? TPathKind::Missing
                                                                            : TPathKind::Other;
    }
    if (a & FILE_ATTRIBUTE_DIRECTORY) return TPathKind::Folder;
    // A device name (NUL, CON, COM1) or a pipe shows itself by the type of what
    // opens; opened without access, nothing is read or waited for.
    const HANDLE h =
        ::CreateFileW(p.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return TPathKind::File; // held by another program
    const DWORD type = ::GetFileType(h);
    ::CloseHandle(h);
    if (type == FILE_TYPE_DISK) return TPathKind::File;
    if (type == FILE_TYPE_CHAR) return TPathKind::Device;
    if (type == FILE_TYPE_PIPE) return TPathKind::Fifo;
    return TPathKind::Other;
  } catch (...) {
    return TPathKind::Other;
  }
}

bool FileExistsSafe(std::u16string_view fn) {
  try {
    std::wstring p;
    if (!NativePath(fn, p)) return false;
    const DWORD a = ::GetFileAttributesW(p.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
  } catch (...) {
    return false;
  }
}

bool DeleteFileSafe(std::u16string_view fn) {
  try {
    std::wstring p;
    if (!NativePath(fn, p) || FileIo::Forced(FileIo::TFailPoint::Delete)) return false;
    return ::DeleteFileW(p.c_str()) != 0;
  } catch (...) {
    return false;
  }
}

bool PathExists(std::u16string_view fn) {
  try {
    std::wstring p;
    if (!NativePath(fn, p)) return false;
    return ::GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES;
  } catch (...) {
    return false;
  }
}

namespace FileIo {

struct TFileReader::TImpl {
  HANDLE h = INVALID_HANDLE_VALUE;
  int64_t size = 0;
};

TFileReader::TFileReader(std::u16string_view path) : impl_(std::make_unique<TImpl>()) {
  std::wstring p;
  if (!NativePath(path, p)) return;
  // Others may keep writing or replacing the file meanwhile, as the host does.
  const HANDLE h =
      ::CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  // A device or a pipe is no file to read.
  if (::GetFileType(h) != FILE_TYPE_DISK) {
    ::CloseHandle(h);
    return;
  }
  impl_->h = h;
  LARGE_INTEGER size;
  if (::GetFileSizeEx(h, &size) && size.QuadPart > 0) impl_->size = size.QuadPart;
}

TFileReader::~TFileReader() {
  if (impl_->h != INVALID_HANDLE_VALUE) ::CloseHandle(impl_->h);
}

bool TFileReader::Ok() const { return impl_->h != INVALID_HANDLE_VALUE; }

int64_t TFileReader::Size() const { return impl_->size; }

int64_t TFileReader::PositionedRead(int64_t offset, char* buf, size_t n) {
  if (impl_->h == INVALID_HANDLE_VALUE) return -1;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(offset >> 32);
  DWORD got = 0;
  const DWORD want = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
  if (!::ReadFile(impl_->h, buf, want, &got, &at))
    return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
  return got;
}

struct TReplaceWriter::TImpl {
  std::wstring target;
  std::wstring temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  int64_t written = 0;
  bool failed = false;
};

TReplaceWriter::TReplaceWriter(std::u16string_view path) {
  try {
    auto impl = std::make_unique<TImpl>();
    if (!NativePath(path, impl->target)) return;
    // A fresh name beside the target: the move stays within one volume.
    static std::atomic<unsigned> counter{0};
    if (Forced(TFailPoint::TempCreate)) return;
    RemoveStaleTemps(impl->target);
    for (int attempt = 0; attempt < 100 && impl->h == INVALID_HANDLE_VALUE; ++attempt) {
      impl->temp = impl->target + kTempMark + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                   std::to_wstring(counter.fetch_add(1));
      impl->h = ::CreateFileW(impl->temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
      if (impl->h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS &&
          ::GetLastError() != ERROR_ALREADY_EXISTS)
        break;
    }
    if (impl->h == INVALID_HANDLE_VALUE) return;
    impl_ = std::move(impl);
  } catch (...) {
    impl_.reset();
  }
}

TReplaceWriter::~TReplaceWriter() {
  if (!impl_) return;
  if (impl_->h != INVALID_HANDLE_VALUE) {
    ::CloseHandle(impl_->h);
    impl_->h = INVALID_HANDLE_VALUE;
  }
  if (!impl_->temp.empty()) ::DeleteFileW(impl_->temp.c_str());
}

bool TReplaceWriter::Ok() const {
  return impl_ && impl_->h != INVALID_HANDLE_VALUE && !impl_->failed;
}

bool TReplaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  if (!WriteAllHandle(impl_->h, bytes.data(), bytes.size(), impl_->written,
                      ForcedLimit(TFailPoint::TempWriteAfter)))
    impl_->failed = true;
  return !impl_->failed;
}

bool TReplaceWriter::Commit() {
  if (!Ok()) return false;
  // Readers see the old file or the new one whole: the move replaces the name
  // in one step.
  const bool ok = ::CloseHandle(impl_->h) != 0;
  impl_->h = INVALID_HANDLE_VALUE;
  if (ok && !Forced(TFailPoint::Rename) &&
      ::MoveFileExW(impl_->temp.c_str(), impl_->target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    impl_->temp.clear(); // nothing left to remove
    return true;
  }
  impl_->failed = true;
  return false; // the destructor removes the temporary file
}

struct TInPlaceWriter::TImpl {
  HANDLE h = INVALID_HANDLE_VALUE;
  int64_t written = 0;
  bool failed = false;
};

// Others may go on reading and writing the file meanwhile, as they allowed us.
// The old content is dropped right after opening, as on POSIX; OPEN_ALWAYS also
// opens a hidden or system file, which CREATE_ALWAYS would refuse.
TInPlaceWriter::TInPlaceWriter(std::u16string_view path) {
  try {
    std::wstring p;
    if (!NativePath(path, p) || Forced(TFailPoint::InPlaceOpen)) return;
    const HANDLE h = ::CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    if (::GetFileType(h) != FILE_TYPE_DISK || !::SetEndOfFile(h)) {
      ::CloseHandle(h);
      return;
    }
    try {
      impl_ = std::make_unique<TImpl>();
    } catch (...) {
      ::CloseHandle(h);
      return;
    }
    impl_->h = h;
  } catch (...) {
    impl_.reset();
  }
}

namespace {

// The host must never read part of an answer: a write that did not end well
// leaves the file empty, which the host reads as no commands.
void Empty(HANDLE h) {
  LARGE_INTEGER start{};
  if (::SetFilePointerEx(h, start, nullptr, FILE_BEGIN)) (void)::SetEndOfFile(h);
}

} // namespace

TInPlaceWriter::~TInPlaceWriter() {
  if (!impl_ || impl_->h == INVALID_HANDLE_VALUE) return;
  Empty(impl_->h); // not committed
  ::CloseHandle(impl_->h);
}

bool TInPlaceWriter::Ok() const {
  return impl_ && impl_->h != INVALID_HANDLE_VALUE && !impl_->failed;
}

bool TInPlaceWriter::Write(std::string_view bytes) {
  if (!Ok()) return false;
  if (!WriteAllHandle(impl_->h, bytes.data(), bytes.size(), impl_->written,
                      ForcedLimit(TFailPoint::InPlaceWriteAfter))) {
    impl_->failed = true;
    Empty(impl_->h);
  }
  return !impl_->failed;
}

bool TInPlaceWriter::Commit() {
  if (!Ok()) return false;
  const bool ok = ::CloseHandle(impl_->h) != 0;
  impl_->h = INVALID_HANDLE_VALUE;
  impl_->failed = !ok;
  return ok;
}

} // namespace FileIo

} // namespace MyFunc
