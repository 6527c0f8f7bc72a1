// The files of the programs for tool authors (jwcdump, jwcview) and of
// mojicircle's preview: why an input could not be read, in words, and an output
// written whole or reported. Not part of the installed library.
#pragma once

#include <string>
#include <string_view>

namespace JwcTools {

// Why the file at a UTF-8 path could not be read, for a message: what it is
// when it is no file, the system's words when it does not open (no such file,
// no permission), else a read error part-way.
std::string WhyNotRead(const std::string& utf8Path);

// Writes bytes to the file at a UTF-8 path ("-": standard output) and closes
// it; false, with the system's words in why, unless every byte was written and
// the close went well (a full disk, /dev/full fail here: the stream's error
// state is asked after the writes and at the close, not only the last flush).
// A file not written whole is removed, but only a regular file: a device or a
// FIFO that the path names stays. Standard output is closed too: the program
// writes nothing more to it.
bool WriteWhole(const std::string& utf8Path, std::string_view bytes, std::string& why);
// An output path as a message names it: "-" is "standard output".
inline std::string OutputName(const std::string& utf8Path) {
  return utf8Path == "-" ? "standard output" : utf8Path;
}

} // namespace JwcTools
