// The one scratch file of a fuzz target that goes through the file frame: made
// once per process, so that each input costs no new file name.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <string>

inline const std::string& ScratchPath() {
  static const std::string path = [] {
    char name[] = "/tmp/jww_fuzz_XXXXXX";
    const int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    return std::string(name);
  }();
  return path;
}
