// What a closed dialog left behind, for a front end to report: what became of
// the exchange file, and the exit status that scripts judge a run by. The two
// front ends give the same status for the same case.
#pragma once

#include <string_view>

class TForm1;

// What became of JWC_TEMP.TXT.
enum class TExchangeFate {
  Untouched,  // the dialog was not confirmed: the file is as the host wrote it
  Missing,    // there was none beside the program, and none was made
  Unread,     // it could not be read, and was left as it is
  Written,    // it holds the answer
  Removed,    // the answer could not be written; no file is left
  Emptied,    // the answer could not be written, nor the file removed: it is empty
  Kept,       // the answer could not be written, nor the file removed or opened for
              // writing: it holds what it held (or it is no file: a folder of its name)
  FolderGone, // the answer could not be written: the program's folder was moved or
              // removed while the dialog was open; nothing was written or removed
};

// Looks at the file itself for what a failed write left there.
TExchangeFate ExchangeFate(const TForm1& form);

// The exit status of mojicircle.
enum TExitStatus : int {
  kExitDone = 0,          // circles written, or cancelled, or the state printed
  kExitNoRadius = 1,      // OK with the fixed radius and no radius: nothing written;
                          // also a preview picture that cannot be written
  kExitUsage = 2,         // a flag or its value is wrong: nothing read or written
  kExitNoExchange = 3,    // no JWC_TEMP.TXT in the folder (or a folder, FIFO or device
                          // of that name): nothing read or written
  kExitExchangeWrite = 4, // JWC_TEMP.TXT could not be written
  kExitSettingsWrite = 5, // the circles were written, the settings file could not be
  kExitExchangeRead = 6,  // JWC_TEMP.TXT could not be read: it was left as it is
};

// The status of a dialog that has closed: the worst of what became of the two
// files (the exchange file first, then the settings file of a confirmed close).
TExitStatus ExitStatus(const TForm1& form);

// The message that tells the user what became of an answer that could not be
// written, in the words of the window; empty for the other fates.
std::u16string_view WriteFailedMessage(TExchangeFate fate);
