// The library's own calls: its version, models made and released, messages.
#include "Handle.h"
#include "Wtf8.h"

#include <JwwGaibu/MyFunc.h>

#include <cstring>
#include <utility>

namespace JwgCapi {

namespace {
// The message of a failure that has no model to hold it, one per thread, read back through
// jwg_message with a null handle.
thread_local std::string threadMessage;
}

int32_t Fail(const jwg_model& m, int32_t status, std::string message) {
  m.message = std::move(message);
  return status;
}

int32_t ThreadFail(int32_t status, std::string message) {
  try {
    threadMessage = std::move(message);
  } catch (...) { // the status still says what happened
  }
  return status;
}

// A null s counts as an empty string unless n is positive. A negative n means the text runs to its
// 0 byte, so "abc" with n = -1 reads 3 bytes.
int32_t TextIn(const jwg_model& m, const char* s, int32_t n, std::u16string& out) {
  if (!s) {
    out.clear();
    if (n > 0)
      return Fail(m, JWG_ERR_ARGUMENT,
                  "a string of " + std::to_string(n) + " bytes at a null pointer");
    return JWG_OK;
  }
  const std::string_view bytes =
      n < 0 ? std::string_view(s) : std::string_view(s, static_cast<size_t>(n));
  if (!DecodeWtf8(bytes, out)) return Fail(m, JWG_ERR_TEXT, "a string handed in is not UTF-8");
  return JWG_OK;
}

} // namespace JwgCapi

using namespace JwgCapi;

extern "C" {

JWG_API int32_t JWG_CALL jwg_abi_version(void) { return JWG_ABI_VERSION; }

JWG_API int32_t JWG_CALL jwg_FloatToText(double v, char* out, int32_t capacity, int32_t* n) {
  try {
    std::string text;
    AppendWtf8(MyFunc::FloatToText(v), text);
    // The buffer needs one byte beyond the text for the closing 0: a text of 4 bytes needs a
    // capacity of 5, and n then gets 4. When it does not fit, neither out nor n is written.
    if (!out || capacity < 0 || static_cast<size_t>(capacity) <= text.size())
      return ThreadFail(JWG_ERR_ARGUMENT, "the number's " + std::to_string(text.size() + 1) +
                                              " bytes do not fit the buffer of " +
                                              std::to_string(capacity));
    std::memcpy(out, text.c_str(), text.size() + 1);
    if (n) *n = static_cast<int32_t>(text.size());
    return JWG_OK;
  } catch (...) {
    return ThreadFail(JWG_ERR_MEMORY, "memory ran out");
  }
}

JWG_API jwg_model* JWG_CALL jwg_create(void) {
  try {
    return new jwg_model;
  } catch (...) {
    ThreadFail(JWG_ERR_MEMORY, "memory ran out making a model");
    return nullptr;
  }
}

JWG_API void JWG_CALL jwg_free(jwg_model* m) { delete m; }

// The pointer ends when a later failure replaces the message or the model is freed. A success does
// not clear the message, so only the status tells whether a call failed.
JWG_API const char* JWG_CALL jwg_message(const jwg_model* m) {
  return m ? m->message.c_str() : threadMessage.c_str();
}

} // extern "C"
