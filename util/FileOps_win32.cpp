// File questions, and the system calls beneath whole-file I/O, on Windows,
// through the wide-character API.
#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include <JwwGaibu/MyFunc.h>

#include "FileIo.h"
#include "FileNative.h"

namespace MyFunc {

namespace {

// A name with an embedded NUL is no usable path: it would name another file.
bool NativePath(std::u16string_view path, std::wstring& out) {
  if (path.empty() || path.find(u'\0') != std::u16string_view::npos) return false;
  out.assign(path.begin(), path.end());
  return true;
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

namespace Native {

namespace {

HANDLE Handle(TFile file) { return reinterpret_cast<HANDLE>(file); }

TFile File(HANDLE h) { return reinterpret_cast<TFile>(h); }

} // namespace

TFile CreateNew(std::u16string_view path, bool& exists) {
  exists = false;
  std::wstring p;
  if (!NativePath(path, p)) return kNoFile;
  const HANDLE h = ::CreateFileW(p.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
    return kNoFile;
  }
  return File(h);
}

// Others may go on reading and writing the file meanwhile, as they allowed us.
// The old content is dropped right after opening, as on POSIX; OPEN_ALWAYS also
// opens a hidden or system file, which CREATE_ALWAYS would refuse.
TFile OpenEmptied(std::u16string_view path) {
  std::wstring p;
  if (!NativePath(path, p)) return kNoFile;
  const HANDLE h = ::CreateFileW(p.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return kNoFile;
  if (::GetFileType(h) != FILE_TYPE_DISK || !::SetEndOfFile(h)) {
    ::CloseHandle(h);
    return kNoFile;
  }
  return File(h);
}

bool WriteAll(TFile file, const char* bytes, size_t n) {
  while (n > 0) {
    const DWORD part = n > (1u << 30) ? (1u << 30) : static_cast<DWORD>(n);
    DWORD done = 0;
    if (!::WriteFile(Handle(file), bytes, part, &done, nullptr) || done == 0) return false;
    bytes += done;
    n -= done;
  }
  return true;
}

bool FlushToDisk(TFile file) { return ::FlushFileBuffers(Handle(file)) != 0; }

bool Empty(TFile file) {
  LARGE_INTEGER start{};
  return ::SetFilePointerEx(Handle(file), start, nullptr, FILE_BEGIN) &&
         ::SetEndOfFile(Handle(file));
}

bool Close(TFile file) { return ::CloseHandle(Handle(file)) != 0; }

void KeepPermissions(TFile, std::u16string_view) {
  // A new file takes the folder's access rights, as the host's own file did.
}

bool Replace(std::u16string_view temp, std::u16string_view target) {
  std::wstring from, to;
  // The flag makes the move itself reach the disk before the call returns; the
  // file's bytes were flushed before (the flag alone does not flush them).
  return NativePath(temp, from) && NativePath(target, to) &&
         ::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool FlushFolderOf(std::u16string_view) {
  return true; // Replace moved with MOVEFILE_WRITE_THROUGH
}

bool Remove(std::u16string_view path) {
  std::wstring p;
  return NativePath(path, p) && ::DeleteFileW(p.c_str());
}

uint32_t ThisProcess() { return ::GetCurrentProcessId(); }

bool ProcessGone(uint32_t process) {
  const HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
  if (!h) return ::GetLastError() == ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  const bool ended = ::GetExitCodeProcess(h, &code) && code != STILL_ACTIVE;
  ::CloseHandle(h);
  return ended;
}

size_t FolderLength(std::u16string_view path) {
  const size_t sep = path.find_last_of(u"\\/:");
  return sep == std::u16string_view::npos ? 0 : sep + 1;
}

void ForEachOwnFile(std::u16string_view folder, std::u16string_view prefix,
                    const std::function<void(std::u16string_view name)>& found) {
  std::u16string pattern(folder);
  pattern += prefix;
  pattern += u'*';
  std::wstring p;
  if (!NativePath(pattern, p)) return;
  WIN32_FIND_DATAW entry;
  const HANDLE find = ::FindFirstFileW(p.c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return;
  try {
    do {
      if (entry.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
        continue;
      found(reinterpret_cast<const char16_t*>(entry.cFileName));
    } while (::FindNextFileW(find, &entry));
  } catch (...) {
  }
  ::FindClose(find);
}

int ArmRemoval(std::u16string_view) {
  return -1; // no signal of the kind on Windows: the next start removes the file
}

void DisarmRemoval(int) {}

void WaitForever() {
  for (;;) ::Sleep(INFINITE);
}

} // namespace Native

} // namespace FileIo

} // namespace MyFunc
