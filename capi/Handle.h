// The model behind a jwg_model handle, the strings it has handed out, its message,
// and the guard every exported call runs in: no exception leaves the library, and
// every failure leaves a status and a message.
#pragma once

#include <JwwGaibu/JwwGaibu.h>
#include <JwwGaibu/jwg.h>

#include <array>
#include <deque>
#include <new>
#include <string>
#include <vector>

// The strings of one fetch, kept until the model changes: each kind's strings in
// one buffer, in the order its records' walk meets them.
struct TJwgKindStrings {
  bool built = false;
  std::string bytes;
  std::vector<jwg_str> strs;
};

struct jwg_model {
  JwwGaibu::TJGdata jg;
  mutable std::string message;
  mutable std::array<TJwgKindStrings, 15> kinds;
  // The header's, the writer state's and the command buffer's strings and lists
  // (a deque: its strings do not move as it grows).
  mutable std::deque<std::string> held;
  mutable std::deque<std::vector<jwg_str>> heldStrs;
  mutable std::deque<std::vector<unsigned char>> heldBytes;
  // What jwg_header, jwg_writer_state and jwg_commands handed out, built once
  // between changes (empty: not built yet).
  mutable std::vector<unsigned char> header, writerState;
  mutable std::vector<jwg_str> commands;
  mutable bool commandsBuilt = false;

  // Before any call that changes the model: every string handed out ends.
  void Changed() {
    for (auto& k : kinds) k = TJwgKindStrings{};
    held.clear();
    heldStrs.clear();
    heldBytes.clear();
    header.clear();
    writerState.clear();
    commands.clear();
    commandsBuilt = false;
  }
};

namespace JwgCapi {

int32_t Fail(const jwg_model& m, int32_t status, std::string message);
int32_t ThreadFail(int32_t status, std::string message);
// For strings handed in: JWG_OK and the text, or the failure's status (recorded).
int32_t TextIn(const jwg_model& m, const char* s, int32_t n, std::u16string& out);

// A UTF-16 path handed in (n units, or up to a 0 unit when n is negative).
int32_t PathInW(const jwg_model& m, const uint16_t* path, int32_t n, std::u16string& out);
// A path in words for a message.
std::string Words(std::u16string_view s);

// Runs f(model) for a call on m; f returns the status.
template <class M, class F> int32_t Guarded(M* m, F&& f) {
  if (!m) return ThreadFail(JWG_ERR_HANDLE, "the model handle is null");
  try {
    return f(*m);
  } catch (const std::bad_alloc&) {
    return Fail(*m, JWG_ERR_MEMORY, "memory ran out");
  } catch (...) {
    return Fail(*m, JWG_ERR_INTERNAL, "an unexpected failure in the library");
  }
}
// The same for a call that changes the model. The strings handed out end after
// the call, not before: a caller may hand one of them in again (a record fetched
// and written back by jwg_S_Ent).
template <class F> int32_t Changing(jwg_model* m, F&& f) {
  const int32_t status = Guarded(m, f);
  if (m) m->Changed();
  return status;
}

} // namespace JwgCapi
