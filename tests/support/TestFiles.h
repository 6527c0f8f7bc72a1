// Test helpers for files: fixture paths that the platform's wide API can open,
// scratch folders that clean up after themselves, raw bytes in and out.
#pragma once

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#include <unistd.h>
#endif

namespace TestFiles {

namespace fs = std::filesystem;

inline std::u16string U16(const fs::path& p) { return p.u16string(); }

// JWW_FIXTURES_DIR is a Unix path; under Wine the drive Z: maps the Unix root.
inline fs::path Fixture(std::string_view rel) {
  std::string dir = JWW_FIXTURES_DIR;
#ifdef _WIN32
  if (!dir.empty() && dir[0] == '/') dir = "Z:" + dir;
#endif
  return fs::path(dir) / fs::path(std::string(rel));
}

// Why code page 932 is not the system's ANSI code page here, empty when it is. On
// Windows that is the system's setting; elsewhere the library always reads and
// writes 932 through iconv, so it is there when iconv has the converter.
inline std::string Cp932Missing() {
#ifdef _WIN32
  const UINT cp = ::GetACP();
  return cp == 932 ? std::string() : "the ANSI code page is " + std::to_string(cp) + ", not 932";
#else
  const iconv_t cd = iconv_open("UTF-16LE", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "iconv has no CP932 converter";
  iconv_close(cd);
  return {};
#endif
}

// A run in CI (CI set, and not to "false" or "0"): there a test that cannot do
// what it is for fails instead of skipping.
inline bool InCi() {
  const char* v = std::getenv("CI");
  return v && *v && std::string_view(v) != "false" && std::string_view(v) != "0";
}

// Where the locale is Japanese, code page 932 must be there: a missing one is a
// fault, not a reason to skip. CI asks the same, and so does JWW_REQUIRE_CP932=1.
inline bool Cp932Expected() {
  if (const char* v = std::getenv("JWW_REQUIRE_CP932"); v && *v && std::string_view(v) != "0")
    return true;
  if (InCi()) return true;
#ifdef _WIN32
  return PRIMARYLANGID(::GetSystemDefaultLangID()) == LANG_JAPANESE ||
         PRIMARYLANGID(::GetUserDefaultLangID()) == LANG_JAPANESE;
#else
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return std::string_view(v).starts_with("ja");
  return false;
#endif
}

inline bool RunningAsRoot() {
#ifdef _WIN32
  return false;
#else
  return ::geteuid() == 0;
#endif
}

inline std::string ReadBytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& p, std::string_view bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh folder under the system's temporary folder, removed with everything
// in it at the end of the test.
class TScratchDir {
public:
  TScratchDir() {
    static std::atomic<unsigned> n{0};
#ifdef _WIN32
    const auto pid = static_cast<unsigned long>(::GetCurrentProcessId());
#else
    const auto pid = static_cast<unsigned long>(::getpid());
#endif
    dir_ = fs::temp_directory_path() /
           ("jwwtest-" + std::to_string(pid) + "-" + std::to_string(n.fetch_add(1)));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~TScratchDir() {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  TScratchDir(const TScratchDir&) = delete;
  TScratchDir& operator=(const TScratchDir&) = delete;

  const fs::path& Path() const { return dir_; }
  fs::path operator/(const fs::path& name) const { return dir_ / name; }
  // Names of everything in the folder, sorted.
  std::string Listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string s;
    for (const auto& n : names) s += n + ";";
    return s;
  }

private:
  fs::path dir_;
};

// Sets the environment variable name to "1" (on) or removes it, for a program
// this test starts.
inline void SetEnvMark(const char* name, bool on) {
#ifdef _WIN32
  _putenv_s(name, on ? "1" : "");
#else
  if (on)
    setenv(name, "1", 1);
  else
    unsetenv(name);
#endif
}

// Makes a folder the current one for a test's time, and goes back at its end.
class TEnterFolder {
public:
  explicit TEnterFolder(const fs::path& folder) : back_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~TEnterFolder() {
    std::error_code ec;
    fs::current_path(back_, ec);
  }
  TEnterFolder(const TEnterFolder&) = delete;
  TEnterFolder& operator=(const TEnterFolder&) = delete;

private:
  fs::path back_;
};

} // namespace TestFiles

// Skips the rest of the test, saying why; in CI, where every case must run, fails.
#define JWW_SKIP_UNLESS_CI(why)                                                                    \
  do {                                                                                             \
    if (TestFiles::InCi()) FAIL() << (why) << ", and CI requires this case to run";                \
    GTEST_SKIP() << (why);                                                                         \
  } while (0)

// The rest of the test runs only where code page 932 is the ANSI code page.
// Elsewhere the test is skipped, and says why; where the locale is Japanese, or CI
// requires it, it fails instead.
#define JWW_NEED_CP932()                                                                           \
  do {                                                                                             \
    if (const std::string why_ = TestFiles::Cp932Missing(); !why_.empty()) {                       \
      if (TestFiles::Cp932Expected()) FAIL() << why_ << ", and the locale requires it";            \
      GTEST_SKIP() << why_;                                                                        \
    }                                                                                              \
  } while (0)
