// The edges of a tool's program: its arguments as UTF-16, the exchange file in
// the folder it runs in, and messages that read right on the console. Installed
// as <JwwGaibu/Program.h>, beside <JwwGaibu/JwwGaibu.h>.
//
//   int main(int argc, char** argv) {
//     const std::vector<std::u16string> args = MyFunc::ProgramArgs(argc, argv);
//     const std::u16string file = args.size() > 1 ? args[1] : JwwGaibu::TempFilePathHere();
//     JwwGaibu::TJGdata jg;
//     if (jg.Open(file) != JwwGaibu::TOpenResult::Read) {
//       MyFunc::PrintText(stderr, u"mytool: cannot read " + file + u"\n");
//       return 3;
//     }
//     ...
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace MyFunc {

// The program's arguments as UTF-16, argv[0] included. On Windows they are taken
// from the wide command line, as the system handed it over: a C++ program's argv
// there is in the ANSI code page, which loses every character it lacks (a
// Japanese folder on a Western system, a name outside code page 932 on a Japanese
// one). argc and argv, main's own, are used there only when the wide command line
// cannot be had. Elsewhere argv is decoded as UTF-8 (a byte that is not UTF-8
// becomes U+FFFD). Never throws: memory running out gives what was decoded so far.
std::vector<std::u16string> ProgramArgs(int argc, char** argv);

// The current folder with its trailing separator; empty when the system cannot
// tell (the folder was removed, memory ran out).
std::u16string CurrentFolder();

// Writes text to stream (stdout or stderr) so that it reads right where it goes.
// On Windows: to a console through the console's UTF-16 interface, whatever its
// code page (932 on a Japanese system); to a file or a pipe in the console's output
// code page (the ANSI code page when the program has none), which is what the
// console and `type` read a file in; a character that code page lacks becomes
// "?". Elsewhere as UTF-8. What the program printed to stream before is flushed
// first, so the text follows it. Returns false when the text could not be written
// whole (a full disk, a closed pipe).
bool PrintText(FILE* stream, std::u16string_view text);

} // namespace MyFunc

namespace JwwGaibu {

// The exchange file in the current folder: CurrentFolder() + "JWC_TEMP.TXT".
// The host writes JWC_TEMP.TXT into the folder its batch file runs in (the batch
// file's own folder when the file holds REM #cd, else the host's own folder) and
// starts the tool from there: that folder is the current one when the tool
// starts, wherever its program lies. Empty when the current folder cannot be
// told; reading an empty name leaves the model empty (TOpenResult::Missing).
// TempFilePath() is the other place, beside the running program, for a tool that
// has always looked there (mojicircle).
std::u16string TempFilePathHere();

// The exchange file in a given folder, for a tool that knows its folder another way
// (an option of its own, a test's scratch folder): folder + "JWC_TEMP.TXT". folder
// ends in its separator; an empty folder names the current one.
std::u16string TempFilePathIn(std::u16string_view folder);

} // namespace JwwGaibu
