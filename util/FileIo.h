// Internal to MyFunc: whole-file reading and whole-file replacement (paths are
// UTF-16; POSIX sees them as UTF-8). What they do is written once, in
// FileRead.cpp, FileWrite.cpp and TempFiles.cpp; the system calls beneath are the
// platform's (FileOps_*.cpp, FileNative.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ByteBuffer.h"

namespace MyFunc::FileIo {

// The places where a test can make the file layer fail, to reach the error
// paths of reading and writing without a faulty disk; each names the system
// call it makes fail.
enum class TFailPoint {
  ReadAfter,         // a read fails once this many bytes of the file were read
  ReadAtBeyond,      // a positioned read (ReadAt) reaching past this offset fails
  TempCreate,        // the temporary file of a replacement cannot be created
  TempWriteAfter,    // writing the temporary file fails beyond this many bytes
  TempWritePause,    // writing the temporary file stops for good beyond this many bytes (POSIX)
  TempFlush,         // the temporary file's bytes cannot be sent to the disk
  Rename,            // the temporary file cannot be renamed over the target
  FolderFlush,       // the folder, after the rename, cannot be sent to the disk
  InPlaceOpen,       // the target cannot be opened for writing in place
  InPlaceWriteAfter, // writing the target in place fails beyond this many bytes
  InPlaceFlush,      // the bytes written in place cannot be sent to the disk
  Delete,            // DeleteFileSafe cannot delete the file
};

// A test's answer at one place: -1 when the call goes ahead; otherwise the
// call fails (at a place that counts bytes, beyond this many).
using TFailureHook = int64_t (*)(TFailPoint);
// Null in the programs and the installed library: nothing is ever forced. The
// tests' fault plan sets it.
extern TFailureHook failureHook;

inline int64_t ForcedLimit(TFailPoint point) { return failureHook ? failureHook(point) : -1; }
inline bool Forced(TFailPoint point) { return ForcedLimit(point) >= 0; }

// A regular file opened for reading (a folder, a FIFO or a device does not
// open), read front to back in pieces, or anywhere. Others may change the file meanwhile; the
// reader then sees whatever is there when it reads.
class TFileReader {
public:
  explicit TFileReader(std::u16string_view path);
  ~TFileReader();
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  bool Ok() const;
  int64_t Size() const; // when it was opened; 0 when unknown
  // The next bytes, up to n, into buf: how many (0 at the end), or -1 on an
  // error. A forced read failure (TFailPoint::ReadAfter) counts the bytes read this way.
  int64_t Read(char* buf, size_t n);
  // Up to n bytes from offset, leaving the place Read goes on from. A forced
  // positioned-read failure (TFailPoint::ReadAtBeyond) applies here, not to Read.
  int64_t ReadAt(int64_t offset, char* buf, size_t n);

  struct TImpl;

private:
  int64_t PositionedRead(int64_t offset, char* buf, size_t n); // the platform's read
  std::unique_ptr<TImpl> impl_;
  int64_t pos_ = 0;
};

// Reads every byte of the file at path. False when it cannot be opened or read
// (a folder included); bytes is then untouched.
bool ReadAll(std::u16string_view path, TByteBuffer& bytes);

// The name of a replacement's temporary file: "<target>.jwwtmp-<process>-<n>".
std::u16string TempFileName(std::u16string_view target, uint32_t process, uint32_t n);
// The process in such a name of the file base (the target's name without its
// folder), or 0 when the name is not one of ours for that base.
uint32_t TempOwner(std::u16string_view name, std::u16string_view base);

// Replaces a file whole: the bytes go to a new temporary file in the target's
// folder (TempFileName), which Commit sends to the disk, renames over the
// target, and whose folder it then sends to the disk: after a power loss the
// target holds the old bytes or the new ones, whole. Temporary files of the same
// target that a killed process left behind are removed first; on POSIX, SIGTERM,
// SIGINT and SIGHUP during the write remove the temporary file before the signal
// ends the process. A writer that is destroyed without a successful Commit
// removes its temporary file, so the target stays as it was.
class TReplaceWriter {
public:
  explicit TReplaceWriter(std::u16string_view path);
  ~TReplaceWriter();
  TReplaceWriter(const TReplaceWriter&) = delete;
  TReplaceWriter& operator=(const TReplaceWriter&) = delete;

  bool Ok() const;                    // the temporary file is open
  bool Write(std::string_view bytes); // false on a write error
  bool Commit(); // to the disk, close, rename, folder to the disk; false when not renamed

  struct TImpl;

private:
  std::unique_ptr<TImpl> impl_;
};

// Writes a file in place: the target is opened for writing (created when
// missing), its old content is dropped, and the bytes go into it. This is the way
// out when a replacement cannot be made beside the target (a folder where files
// may be changed but not created, a file another program holds open without
// allowing its deletion). A write that fails part-way, or a writer destroyed
// without a successful Commit, leaves the target empty (the host reads no
// commands from it), never holding part of the bytes. Only a kill during the
// write can leave a part.
class TInPlaceWriter {
public:
  explicit TInPlaceWriter(std::u16string_view path);
  ~TInPlaceWriter();
  TInPlaceWriter(const TInPlaceWriter&) = delete;
  TInPlaceWriter& operator=(const TInPlaceWriter&) = delete;

  bool Ok() const;                    // the target is open
  bool Write(std::string_view bytes); // false on a write error
  bool Commit();                      // to the disk and close; false on any failure

  struct TImpl;

private:
  std::unique_ptr<TImpl> impl_;
};

} // namespace MyFunc::FileIo
