// Internal to MyFunc: the platform's own file calls beneath the whole-file
// writers and the temporary files (FileOps_posix.cpp, FileOps_win32.cpp). Each
// does one thing and says whether it worked; what follows from that is decided
// once, for every platform, in FileWrite.cpp and TempFiles.cpp. Paths are UTF-16
// (POSIX sees them as UTF-8); a path with an embedded NUL names no file.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace MyFunc::FileIo::Native {

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using TFile = intptr_t;
inline constexpr TFile kNoFile = -1;

// A new file at path, for writing, that was not there before; kNoFile when
// none was made, with exists set when a file of that name is in the way.
TFile CreateNew(std::u16string_view path, bool& exists);
// The regular file at path, made when missing, opened for writing and emptied;
// kNoFile for anything else (a FIFO is refused without waiting for a reader).
TFile OpenEmptied(std::u16string_view path);
// Writes all n bytes; false on an error, after some of them may have gone.
bool WriteAll(TFile file, const char* bytes, size_t n);
// Sends what was written to the disk itself (fsync, FlushFileBuffers), so that
// it survives a power loss; false when the system could not.
bool FlushToDisk(TFile file);
// Drops the file's content: it is empty afterwards.
bool Empty(TFile file);
bool Close(TFile file);
// The permission bits of target, when there is one, given to file (POSIX).
void KeepPermissions(TFile file, std::u16string_view target);
// Puts the file temp in target's place in one step, replacing what was there.
bool Replace(std::u16string_view temp, std::u16string_view target);
// Sends the name that Replace gave to the disk: POSIX flushes the folder; the
// move on Windows went through to the disk already (MOVEFILE_WRITE_THROUGH).
bool FlushFolderOf(std::u16string_view path);
bool Remove(std::u16string_view path);

// The running process, and whether another one has ended (or never was).
uint32_t ThisProcess();
bool ProcessGone(uint32_t process);
// The length of the folder part of path, its last separator included (0 when
// the path names no folder).
size_t FolderLength(std::u16string_view path);
// Calls found with the name of every entry in folder (empty: the current one)
// that begins with prefix and is a regular file of this user: a folder, a link,
// and on POSIX a file another user owns, are passed over.
void ForEachOwnFile(std::u16string_view folder, std::u16string_view prefix,
                    const std::function<void(std::u16string_view name)>& found);

// A temporary file that a signal ending the process (POSIX: SIGTERM, SIGINT,
// SIGHUP) removes first; the slot to disarm, or -1 where nothing was armed.
int ArmRemoval(std::u16string_view path);
void DisarmRemoval(int slot);
// Stops the thread for good, until a signal ends the process (for the tests'
// kill in the middle of a write).
[[noreturn]] void WaitForever();

} // namespace MyFunc::FileIo::Native
