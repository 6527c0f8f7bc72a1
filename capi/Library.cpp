// The library's own calls: its version, models made and released, messages.
#include "Handle.h"
#include "Wtf8.h"

#include <utility>

namespace JwgCapi {

namespace {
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

JWG_API jwg_model* JWG_CALL jwg_create(void) {
  try {
    return new jwg_model;
  } catch (...) {
    ThreadFail(JWG_ERR_MEMORY, "memory ran out making a model");
    return nullptr;
  }
}

JWG_API void JWG_CALL jwg_free(jwg_model* m) { delete m; }

JWG_API const char* JWG_CALL jwg_message(const jwg_model* m) {
  return m ? m->message.c_str() : threadMessage.c_str();
}

} // extern "C"
