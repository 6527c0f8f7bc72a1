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

#ifdef _WIN32
#include <windows.h>
#else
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

// True where the ANSI code page is 932 (always off Windows, where 932 stands in).
inline bool AnsiIs932() {
#ifdef _WIN32
  return ::GetACP() == 932;
#else
  return true;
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

} // namespace TestFiles
