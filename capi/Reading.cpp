// Reading through the C interface: Open, the header, the records of each kind in
// one copy, the order list, the command buffer, and the questions a tool asks of
// the model (units, encoding, text boxes, display colours).
#include "Convert.h"
#include "Handle.h"

#include <JwwGaibu/TextFile.h>

#include <cstring>
#include <string_view>

namespace JwgCapi {
namespace {

// A list as the C structs hold it.
struct TSpan {
  const void* p;
  int32_t n;
  int32_t reserved;
};

// Strings and lists of the header and the writer state, held by the model.
struct THeldSink {
  // Const, yet written through: held, heldStrs and heldBytes are mutable, and what goes into them
  // lasts until Changed clears them.
  const jwg_model& m;
  jwg_str Str(const std::u16string& s) {
    std::string& b = m.held.emplace_back();
    AppendWtf8(s, b);
    return {b.c_str(), static_cast<int32_t>(b.size()), 0};
  }
  // n counts elements, not bytes. An empty list goes out as a null pointer with n = 0, whatever
  // data() gives.
  void PutSpan(const void* p, size_t n, unsigned char* at) {
    const TSpan s{n ? p : nullptr, static_cast<int32_t>(n), 0};
    std::memcpy(at, &s, sizeof s);
  }
  void Span(const std::vector<int32_t>& v, unsigned char* at) { PutSpan(v.data(), v.size(), at); }
  void Span(const std::vector<std::u16string>& v, unsigned char* at) {
    std::vector<jwg_str>& a = m.heldStrs.emplace_back();
    a.reserve(v.size());
    for (const std::u16string& s : v) a.push_back(Str(s));
    PutSpan(a.data(), a.size(), at);
  }
  template <CRecord T> void Span(const std::vector<T>& v, unsigned char* at) {
    // Sized in full before the walk, so the records' places stay put while nested lists add
    // buffers of their own to heldBytes; a deque keeps references to its elements valid as it
    // grows at the end. Two records of 24 bytes give a buffer of 48 bytes, but the span's n is 2.
    std::vector<unsigned char>& a = m.heldBytes.emplace_back(v.size() * TLayout<T>::size);
    for (size_t k = 0; k < v.size(); ++k) PutRecord(v[k], a.data() + k * TLayout<T>::size, *this);
    PutSpan(a.data(), v.size(), at);
  }
};

// The strings of a kind, handed out in the order they were built.
struct TIndexSink {
  // Moves on by one at each string, so PutRecord must meet the strings in the order in which
  // ForEachString listed them. There is no Span here: a kind whose record held a list would not
  // compile.
  const jwg_str* next;
  jwg_str Str(const std::u16string&) { return *next++; }
};

std::string PathWords(std::u16string_view path) {
  std::string s;
  AppendWtf8(path, s);
  return s;
}

int32_t SizeFail(const jwg_model& m, const char* name, int32_t size, size_t want) {
  return Fail(m, JWG_ERR_ARGUMENT,
              "a struct of " + std::to_string(size) + " bytes where jwg_" + name + " has " +
                  std::to_string(want) +
                  ": a caller built for another version of <JwwGaibu/jwg.h>");
}

// Compares the caller's struct size with the layout before a byte is copied: with another size,
// the records after the first would land at the wrong places in the caller's array.
template <CRecord R> int32_t CheckSize(const jwg_model& m, int32_t size) {
  return size == static_cast<int32_t>(TLayout<R>::size)
             ? JWG_OK
             : SizeFail(m, TCName<R>::name, size, TLayout<R>::size);
}

// Copies the records of one kind into the caller's array, with capacity counted in records. The
// checks come before the first write, so a refused call leaves the buffer as it was. A kind with
// no records succeeds even with a null buffer and a capacity of 0, as long as size is right.
template <class K> int32_t CopyKind(const jwg_model& m, void* out, int32_t capacity, int32_t size) {
  using R = typename K::Rec;
  if (const int32_t s = CheckSize<R>(m, size)) return s;
  const auto view = K::View(m.jg);
  if (capacity < 0 || static_cast<size_t>(capacity) < view.size())
    return Fail(m, JWG_ERR_ARGUMENT,
                std::string(K::name) + " has " + std::to_string(view.size()) +
                    " records, more than the " + std::to_string(capacity) + " the buffer holds");
  if (view.empty()) return JWG_OK;
  if (!out) return Fail(m, JWG_ERR_ARGUMENT, "no buffer for the records");
  auto* o = static_cast<unsigned char*>(out);
  constexpr size_t step = TLayout<R>::size;
  if constexpr (kHoldsStrings<R>) {
    // The strings of kind yn are kept at index yn - 1, so kind 1 uses index 0.
    TJwgKindStrings& c = m.kinds[static_cast<size_t>(K::yn - 1)];
    if (!c.built) {
      // Offsets, not pointers: bytes may move as it grows, so pointers are taken only after the
      // last string is in. "AB" followed by an empty string gives the bytes A B 0 0 and the pairs
      // (0, 2) and (3, 0).
      std::vector<std::pair<size_t, size_t>> at;
      auto add = [&](const std::u16string& s) {
        const size_t begin = c.bytes.size();
        AppendWtf8(s, c.bytes);
        at.emplace_back(begin, c.bytes.size() - begin);
        c.bytes += '\0';
      };
      for (const R& r : view) ForEachString(r, add);
      c.strs.reserve(at.size());
      for (const auto& [begin, n] : at)
        c.strs.push_back({c.bytes.data() + begin, static_cast<int32_t>(n), 0});
      c.built = true;
    }
    TIndexSink sink{c.strs.data()};
    for (size_t i = 0; i < view.size(); ++i) PutRecord(view[i], o + i * step, sink);
  } else {
    TIndexSink none{nullptr};
    for (size_t i = 0; i < view.size(); ++i) PutRecord(view[i], o + i * step, none);
  }
  return JWG_OK;
}

// The result is stored for failures too, so a caller can tell a missing file from one that could
// not be read whole, though both return JWG_ERR_OPEN.
int32_t OpenPath(jwg_model& m, const std::u16string& path, int32_t* result) {
  const JwwGaibu::TOpenResult r = m.jg.Open(path);
  if (result) *result = static_cast<int32_t>(r);
  switch (r) {
  case JwwGaibu::TOpenResult::Read:
    return JWG_OK;
  case JwwGaibu::TOpenResult::Missing:
    return Fail(m, JWG_ERR_OPEN, "cannot read " + PathWords(path) + ": nothing of that name");
  default:
    return Fail(m, JWG_ERR_OPEN, "cannot read " + PathWords(path) + ": it could not be read whole");
  }
}

std::u16string Utf16In(const uint16_t* s, int32_t n) {
  if (!s) return {};
  size_t len = 0;
  if (n < 0)
    while (s[len]) ++len;
  else
    len = static_cast<size_t>(n);
  return std::u16string(reinterpret_cast<const char16_t*>(s), len);
}

} // namespace

// Unlike TextIn, this never returns JWG_ERR_TEXT: the units are copied unchecked, lone surrogates
// included. A null path with n of 0 or less gives an empty path.
int32_t PathInW(const jwg_model& m, const uint16_t* path, int32_t n, std::u16string& out) {
  if (!path && n > 0) return Fail(m, JWG_ERR_ARGUMENT, "a path at a null pointer");
  out = Utf16In(path, n);
  return JWG_OK;
}

std::string Words(std::u16string_view s) { return PathWords(s); }

} // namespace JwgCapi

using namespace JwgCapi;

extern "C" {

// The path is decoded before Open runs, so a path that is not UTF-8 leaves the model's data as
// they were and result unwritten. Strings handed out earlier end even then, since Changing drops
// them whatever the status; until that point path may itself be one of them.
JWG_API int32_t JWG_CALL jwg_Open(jwg_model* m, const char* path, int32_t n, int32_t* result) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string p;
    if (const int32_t s = TextIn(h, path, n, p)) return s;
    return OpenPath(h, p, result);
  });
}

JWG_API int32_t JWG_CALL jwg_OpenW(jwg_model* m, const uint16_t* path, int32_t n, int32_t* result) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string p;
    if (const int32_t s = PathInW(h, path, n, p)) return s;
    return OpenPath(h, p, result);
  });
}

JWG_API int32_t JWG_CALL jwg_ReadTempText(jwg_model* m, const char* text, int32_t n) {
  return Changing(m, [&](jwg_model& h) -> int32_t {
    std::u16string t;
    if (const int32_t s = TextIn(h, text, n, t)) return s;
    h.jg.ReadTempText(t);
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_DataInit(jwg_model* m) {
  return Changing(m, [](jwg_model& h) -> int32_t {
    h.jg.DataInit();
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_header(const jwg_model* m, jwg_Header* out, int32_t size) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (const int32_t s = CheckSize<JwwGaibu::TJGdata>(h, size)) return s;
    if (!out) return Fail(h, JWG_ERR_ARGUMENT, "no struct for the header");
    // Built on the first call after a change and copied from then on, so repeated calls hand out
    // the same string pointers.
    if (h.header.empty()) {
      std::vector<unsigned char> bytes(TLayout<JwwGaibu::TJGdata>::size);
      THeldSink sink{h};
      PutRecord(h.jg, bytes.data(), sink);
      // Stored only once PutRecord has finished: if memory runs out on the way, header stays empty
      // and the next call builds it anew.
      h.header = std::move(bytes);
    }
    std::memcpy(out, h.header.data(), h.header.size());
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_writer_state(const jwg_model* m, jwg_WriterState* out, int32_t size) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (const int32_t s = CheckSize<JwwGaibu::TJwwWriterState>(h, size)) return s;
    if (!out) return Fail(h, JWG_ERR_ARGUMENT, "no struct for the writer state");
    if (h.writerState.empty()) {
      std::vector<unsigned char> bytes(TLayout<JwwGaibu::TJwwWriterState>::size);
      THeldSink sink{h};
      PutRecord(h.jg.GetWriterState(), bytes.data(), sink);
      // As in jwg_header, a half-built struct is never kept. Its strings lie in the same held
      // lists as the header's, and Changed ends both together.
      h.writerState = std::move(bytes);
    }
    std::memcpy(out, h.writerState.data(), h.writerState.size());
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_count(const jwg_model* m, int32_t yn, int32_t* count) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (!count) return Fail(h, JWG_ERR_ARGUMENT, "no place for the count");
    // WithEntKind turns a number known only at run time into a kind type, whose View gives the
    // records of that kind; it returns false for a number of no kind.
    if (!JwwGaibu::WithEntKind(yn, [&](auto kind) {
          *count = static_cast<int32_t>(decltype(kind)::View(h.jg).size());
        }))
      return Fail(h, JWG_ERR_ARGUMENT, "no entity kind is numbered " + std::to_string(yn));
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_records(const jwg_model* m, int32_t yn, void* out, int32_t capacity,
                                     int32_t size) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    // Carries CopyKind's status out of the lambda, since WithEntKind's own answer says only
    // whether the kind exists.
    int32_t status = JWG_OK;
    if (!JwwGaibu::WithEntKind(
            yn, [&](auto kind) { status = CopyKind<decltype(kind)>(h, out, capacity, size); }))
      return Fail(h, JWG_ERR_ARGUMENT, "no entity kind is numbered " + std::to_string(yn));
    return status;
  });
}

JWG_API int32_t JWG_CALL jwg_order_count(const jwg_model* m, int32_t* count) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (!count) return Fail(h, JWG_ERR_ARGUMENT, "no place for the count");
    *count = static_cast<int32_t>(h.jg.Order().size());
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_order(const jwg_model* m, jwg_EntNo* out, int32_t capacity,
                                   int32_t size) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (const int32_t s = CheckSize<JwwGaibu::TJwwEntNo>(h, size)) return s;
    const auto order = h.jg.Order();
    if (capacity < 0 || static_cast<size_t>(capacity) < order.size())
      return Fail(h, JWG_ERR_ARGUMENT,
                  "the order list has " + std::to_string(order.size()) +
                      " entries, more than the " + std::to_string(capacity) + " the buffer holds");
    // Comes before the look at out, so an empty list needs no buffer.
    if (order.empty()) return JWG_OK;
    if (!out) return Fail(h, JWG_ERR_ARGUMENT, "no buffer for the order list");
    for (size_t i = 0; i < order.size(); ++i) out[i] = jwg_EntNo{order[i].yn, order[i].no};
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_command_count(const jwg_model* m, int32_t* count) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (!count) return Fail(h, JWG_ERR_ARGUMENT, "no place for the count");
    // t_MemN is held between 0 and the number of lines in t_Mem: with 3 lines, -1 counts as 0 and
    // 5 as 3. jwg_commands uses the same bounds, so a buffer of this count fits.
    const int32_t n = h.jg.t_MemN;
    const auto cap = static_cast<int32_t>(h.jg.t_Mem.size());
    *count = n < 0 ? 0 : (n > cap ? cap : n);
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_commands(const jwg_model* m, jwg_str* out, int32_t capacity) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    // Built before the capacity check, which reads the size of the cached list; a call refused for
    // its buffer leaves the lines ready for the next one.
    if (!h.commandsBuilt) {
      const int32_t n = h.jg.t_MemN;
      const auto lines = static_cast<int32_t>(h.jg.t_Mem.size());
      const int32_t count = n < 0 ? 0 : (n > lines ? lines : n);
      THeldSink sink{h};
      h.commands.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i)
        h.commands.push_back(sink.Str(h.jg.t_Mem[static_cast<size_t>(i)]));
      h.commandsBuilt = true;
    }
    if (capacity < 0 || static_cast<size_t>(capacity) < h.commands.size())
      return Fail(h, JWG_ERR_ARGUMENT,
                  "the command buffer has " + std::to_string(h.commands.size()) +
                      " lines, more than the " + std::to_string(capacity) + " the buffer holds");
    if (h.commands.empty()) return JWG_OK;
    if (!out) return Fail(h, JWG_ERR_ARGUMENT, "no buffer for the command lines");
    // Only the jwg_str entries are copied; the bytes they point to stay in held, owned by the
    // model.
    std::memcpy(out, h.commands.data(), h.commands.size() * sizeof(jwg_str));
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_PaperToFileFactor(const jwg_model* m, int32_t lgrp, double* factor) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (!factor) return Fail(h, JWG_ERR_ARGUMENT, "no place for the factor");
    *factor = h.jg.PaperToFileFactor(lgrp);
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_TextSurvivesEncoding(const jwg_model* m, const char* text, int32_t n,
                                                  int32_t* survives) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (!survives) return Fail(h, JWG_ERR_ARGUMENT, "no place for the answer");
    std::u16string t;
    // Text that is not UTF-8 gives JWG_ERR_TEXT, not the answer 0, and survives is then left
    // unwritten.
    if (const int32_t s = TextIn(h, text, n, t)) return s;
    *survives = h.jg.TextSurvivesEncoding(t) ? 1 : 0;
    return JWG_OK;
  });
}

JWG_API int32_t JWG_CALL jwg_GetColorDisp(const jwg_model* m, int32_t col, int32_t* disp) {
  return Guarded(m, [&](const jwg_model& h) -> int32_t {
    if (!disp) return Fail(h, JWG_ERR_ARGUMENT, "no place for the colour");
    *disp = h.jg.GetColorDisp(col);
    return JWG_OK;
  });
}

// No model is passed in, so Guarded cannot be used: the function catches exceptions itself and
// leaves its messages with the thread, where jwg_message finds them with a null handle.
JWG_API int32_t JWG_CALL jwg_TextBox(const jwg_EntText* text, int32_t size, jwg_Box* out) {
  try {
    if (size != static_cast<int32_t>(TLayout<JwwGaibu::TJwwEntText>::size))
      return ThreadFail(JWG_ERR_ARGUMENT, "a struct of " + std::to_string(size) +
                                              " bytes where jwg_EntText has " +
                                              std::to_string(TLayout<JwwGaibu::TJwwEntText>::size));
    if (!text || !out) return ThreadFail(JWG_ERR_ARGUMENT, "a null text or box");
    JwwGaibu::TJwwEntText t;
    // GetRecord goes on through the remaining fields after a bad string and reports it at the end,
    // so t is used only when all its strings were decoded.
    if (!GetRecord(reinterpret_cast<const unsigned char*>(text), t))
      return ThreadFail(JWG_ERR_TEXT, "a string of the text is not UTF-8");
    const JwwGaibu::TTextBox b = JwwGaibu::TextBox(t);
    *out = jwg_Box{b.x1, b.y1, b.x2, b.y2, b.x3, b.y3, b.x4, b.y4, b.cx, b.cy, b.len, b.ang};
    return JWG_OK;
  } catch (const std::bad_alloc&) {
    return ThreadFail(JWG_ERR_MEMORY, "memory ran out");
  } catch (...) {
    return ThreadFail(JWG_ERR_INTERNAL, "an unexpected failure in the library");
  }
}

} // extern "C"
