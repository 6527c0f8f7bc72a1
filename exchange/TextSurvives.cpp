// Whether a text comes back from the answer's encoding as it went in.
#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/TextFile.h>

namespace JwwGaibu {

bool TJGdata::TextSurvivesEncoding(std::u16string_view text) const {
  // The same conversions SaveTempFile writes with and OpenTempFile reads with:
  // a character the code page cannot hold comes back as "?" (or as a look-alike
  // where the system maps one), a lone surrogate as U+FFFD in UTF-8.
  try {
    if (MojiCode) return MyFunc::Utf8ToUtf16(MyFunc::Utf16ToUtf8(text)) == text;
    return MyFunc::AnsiToUtf16(MyFunc::Utf16ToAnsi(text)) == text;
  } catch (...) {
    return false; // out of memory: nothing is promised
  }
}

} // namespace JwwGaibu
