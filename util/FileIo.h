// Internal to MyFunc: whole-file reading and whole-file replacement on the
// platform's own file API (paths are UTF-16; POSIX sees them as UTF-8).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace MyFunc::FileIo {

// Reads every byte of the file at path. False when it cannot be opened or read
// (a folder included); bytes is then untouched.
bool ReadAll(std::u16string_view path, std::string& bytes);

// Reads a file front to back in pieces, so that a large file needs no buffer of
// its own size. A folder does not open.
class TSequentialReader {
public:
  explicit TSequentialReader(std::u16string_view path);
  ~TSequentialReader();
  TSequentialReader(const TSequentialReader&) = delete;
  TSequentialReader& operator=(const TSequentialReader&) = delete;

  bool Ok() const; // the file is open
  // Reads up to n bytes into p; got is 0 at the end of the file. False on a read
  // error (got is then 0).
  bool Read(char* p, size_t n, size_t& got);

  struct TImpl;

private:
  std::unique_ptr<TImpl> impl_;
};

// Replaces a file whole: the bytes go to a new temporary file in the target's
// folder, which Commit renames over the target. A writer that is destroyed
// without a successful Commit removes its temporary file, so the target stays
// as it was.
class TReplaceWriter {
public:
  explicit TReplaceWriter(std::u16string_view path);
  ~TReplaceWriter();
  TReplaceWriter(const TReplaceWriter&) = delete;
  TReplaceWriter& operator=(const TReplaceWriter&) = delete;

  bool Ok() const;                    // the temporary file is open
  bool Write(std::string_view bytes); // false on a write error
  bool Commit();                      // flush, close, rename; false on any failure

  struct TImpl;

private:
  std::unique_ptr<TImpl> impl_;
};

} // namespace MyFunc::FileIo
