// The tokenizer: a line of the host's exchange file, as UTF-16 units or as UTF-8
// bytes, split into the tokens the line parser reads, and a token read as a number.
#include "LineTokens.h"

#include <type_traits>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "NumberKit.h"

namespace JwwGaibu {

namespace {

// The tokenizer over the UTF-16 units of a line, or over UTF-8 bytes up to the
// end of their first line. Every special unit is ASCII, and an ASCII byte always
// decodes to itself, so bytes are split exactly as their decoding would be: the
// bytes at and above 0x80 between two ASCII bytes are decoded as one piece,
// giving units that are never special and always kept.
template <class Unit> struct TTokenizer {
  static constexpr bool kBytes = sizeof(Unit) == 1;

  const Unit* line;
  size_t len;
  char16_t* out;
  TLineTokens& t;
  uint32_t pos = 0; // units written to out
  int32_t i = 0;    // the current token
  size_t u = 0;     // the unit read

  TUnitClass ClassOf(size_t k) const {
    const auto c = static_cast<std::make_unsigned_t<Unit>>(line[k]);
    // A UTF-16 line holds no break, and its units from U+0080 up are kept as
    // they are.
    if constexpr (kBytes)
      return kByteClass[c];
    else
      return c < 0x80 ? (kByteClass[c] == kBreak ? kControl : kByteClass[c]) : kKept;
  }

  // Keeps the unit at u; for bytes, the run of non-ASCII bytes from u, leaving u
  // on its last byte.
  void Keep() {
    if constexpr (kBytes) {
      if (static_cast<unsigned char>(line[u]) >= 0x80) {
        size_t e = u + 1;
        while (e < len && static_cast<unsigned char>(line[e]) >= 0x80) ++e;
        pos += static_cast<uint32_t>(MyFunc::DecodeUtf8Into(
            std::string_view(reinterpret_cast<const char*>(line) + u, e - u), out + pos));
        u = e - 1;
        return;
      }
    }
    out[pos++] = static_cast<char16_t>(line[u]);
  }

  void Finish() {
    t.n = i + 1;
    t.begin[t.n] = pos;
  }

  // While the special characters are active. Only printable ASCII and control
  // units can be special, so every other unit (kana, kanji, full-width
  // characters, either half of a surrogate pair, a lone surrogate) is simply
  // kept. True when the line is done (u is then where it ends); false at the
  // first double quote or equals sign, u after it.
  bool Active() {
    // The positions in locals, which the stores into out and t cannot touch.
    size_t u = this->u;
    uint32_t pos = this->pos;
    int32_t i = this->i;
    const auto done = [&](bool lineDone) {
      this->u = u;
      this->pos = pos;
      this->i = i;
      return lineDone;
    };
    const auto keep = [&] {
      this->u = u;
      this->pos = pos;
      Keep();
      u = this->u;
      pos = this->pos;
    };
    for (; u < len; ++u) {
      // The bulk of a line: runs of units kept as they are, and single blanks.
      while (u < len && ClassOf(u) == kKept) out[pos++] = static_cast<char16_t>(line[u++]);
      if (u == len) break;
      const TUnitClass c = ClassOf(u);
      if (c == kBlank && pos != t.begin[i] && i + 1 < TLineTokens::kMaxTokens) {
        t.begin[++i] = pos;
        continue;
      }
      switch (c) {
      case kKept:
      case kWide:
        keep();
        continue;
      case kBlank:
        if (pos == t.begin[i]) continue; // no empty token from leading blanks or runs
        // The table is full: whatever the line holds after its 400th token is ignored.
        if constexpr (kBytes)
          while (u < len && ClassOf(u) != kBreak) ++u;
        else
          u = len;
        return done(true);
      case kControl:
        continue;
      case kBreak:
        return done(true);
      case kQuote:
        ++u;
        return done(false);
      case kEquals:
        out[pos++] = u'=';
        ++u;
        return done(false);
      }
    }
    return done(true);
  }

  // Special characters inactive: everything from U+0020 up is kept, blanks,
  // quotes and equals signs included; control units (tabs too) are still dropped.
  void Rest() {
    for (; u < len; ++u) {
      const TUnitClass c = ClassOf(u);
      if (c == kBreak) break;
      if (c != kControl && (c != kBlank || line[u] == ' ')) Keep();
    }
  }

  // Returns where the line ends: at its CR or LF (bytes only), or len.
  size_t Run() {
    t.buf = out;
    t.begin[0] = 0;
    if (!Active()) Rest();
    Finish();
    return u;
  }
};

template <class Unit> size_t Tokenize(const Unit* line, size_t len, char16_t* out, TLineTokens& t) {
  return TTokenizer<Unit>{line, len, out, t}.Run();
}

} // namespace

void TokenizeLine(std::u16string_view line, char16_t* out, TLineTokens& t) {
  Tokenize(line.data(), line.size(), out, t);
}

size_t TokenizeUtf8Line(std::string_view bytes, char16_t* out, TLineTokens& t) {
  return Tokenize(bytes.data(), bytes.size(), out, t);
}

double TLineTokens::Float(int32_t k) const {
  const std::u16string_view s = (*this)[k];
  double v = 0;
  return ReadPlainDecimal(s, v) ? v : MyFunc::StrToFloatSafe(s);
}

} // namespace JwwGaibu
