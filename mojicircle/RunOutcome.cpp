/*
 * Turns the state a closed form leaves behind into a fate, and the fate into an exit status or a
 * message for the user. ExchangeFate reads the form's flags and, after a failed save, also the
 * disk. ExitStatus calls it afresh, so its answer reflects the folder and file at that moment.
 * Report must be filled in before either is called.
 */
#include "RunOutcome.h"

#include <filesystem>
#include <system_error>

#include "FormText.h"
#include "Unit1.h"

TExchangeFate ExchangeFate(const TForm1& form) {
  // These two flags come before ran, which RunGaibuProc sets to false for both; tested later, they
  // would pass for Untouched.
  if (form.ExchangeMissing) return TExchangeFate::Missing;
  if (form.ExchangeUnread) return TExchangeFate::Unread;
  if (!form.Report.ran) return TExchangeFate::Untouched;
  // Nothing of ours was there to remove: the whole folder went.
  if (form.Report.exchange != JwwGaibu::TSaveResult::Written) {
    std::error_code ec;
    if (!std::filesystem::is_directory(std::filesystem::path(AppPath), ec))
      return TExchangeFate::FolderGone;
  }
  switch (form.Report.exchange) {
  case JwwGaibu::TSaveResult::Written:
    return TExchangeFate::Written;
  case JwwGaibu::TSaveResult::FailedKept: {
    // A write in place that failed leaves the file empty; a file that could not
    // even be opened for writing holds what the host wrote.
    std::error_code ec;
    // The error_code overload reports a failed query without throwing, and such a failure counts
    // as Kept.
    const auto size = std::filesystem::file_size(std::filesystem::path(form.ExchangeFile()), ec);
    return !ec && size == 0 ? TExchangeFate::Emptied : TExchangeFate::Kept;
  }
  default:
    return TExchangeFate::Removed;
  }
}

TExitStatus ExitStatus(const TForm1& form) {
  switch (ExchangeFate(form)) {
  case TExchangeFate::Missing:
    return kExitNoExchange;
  case TExchangeFate::Unread:
    return kExitExchangeRead;
  case TExchangeFate::Untouched:
    return kExitDone;
  case TExchangeFate::Written:
    // The settings file decides the status only once the answer is written; a failed exchange
    // write outranks it.
    return form.Report.settingsWritten ? kExitDone : kExitSettingsWrite;
  case TExchangeFate::Removed:
  case TExchangeFate::Emptied:
  case TExchangeFate::Kept:
  case TExchangeFate::FolderGone:
    break;
  }
  return kExitExchangeWrite;
}

std::u16string_view WriteFailedMessage(TExchangeFate fate) {
  switch (fate) {
  case TExchangeFate::Removed:
    return FormText::kWriteFailedRemoved;
  case TExchangeFate::Emptied:
    return FormText::kWriteFailedEmptied;
  case TExchangeFate::Kept:
    return FormText::kWriteFailedKept;
  case TExchangeFate::FolderGone:
    return FormText::kWriteFailedFolderGone;
  default:
    return {};
  }
}
