// Permission checks need a user whom the permission bits bind, and root is not
// one: CI runs as root. RunUnprivileged runs the part of a test that meets the
// permission as the user nobody, in a child process, and reports its failures in
// the test.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "TestFiles.h"

#ifndef _WIN32
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace TestFiles {

#ifndef _WIN32
// Runs body as a user without privileges: here when this process is not root;
// as root, in a child process that has become the user nobody (no supplementary
// groups), whose gtest failures, exceptions and crashes fail the test here. The
// child sees the files as nobody does: body makes its own folders (with
// TScratchDir, in the temporary folder) rather than use those of the test.
// Returns why body could not run (no user nobody, the change of user refused),
// or an empty string when it ran.
inline std::string RunUnprivileged(const std::function<void()>& body) {
  if (::geteuid() != 0) {
    body();
    return {};
  }
  const passwd* pw = ::getpwnam("nobody");
  if (!pw) return "there is no user nobody to run the permission case as";
  const uid_t uid = pw->pw_uid;
  const gid_t gid = pw->pw_gid;
  constexpr int kCannotDrop = 97;
  std::fflush(nullptr); // what is buffered is printed once, by this process
  const pid_t pid = ::fork();
  if (pid < 0) return std::string("fork failed: ") + std::strerror(errno);
  if (pid == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 ||
        ::geteuid() == 0) {
      std::fprintf(stderr, "cannot become nobody: %s\n", std::strerror(errno));
      std::fflush(nullptr);
      ::_exit(kCannotDrop);
    }
    // A temporary folder that only root may use would stop every file of body.
    std::error_code ec;
    const auto tmp = std::filesystem::temp_directory_path(ec);
    if (ec || ::access(tmp.c_str(), W_OK | X_OK) != 0) ::setenv("TMPDIR", "/tmp", 1);
    try {
      body();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "exception as nobody: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "exception as nobody";
    }
    std::fflush(nullptr);
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return std::string("waitpid failed: ") + std::strerror(errno);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop)
    return "the change of user to nobody was refused";
  if (WIFSIGNALED(status))
    ADD_FAILURE() << "the part run as nobody ended by signal " << WTERMSIG(status);
  else if (WEXITSTATUS(status) != 0)
    ADD_FAILURE() << "the part run as nobody failed (its messages are above)";
  return {};
}
#endif

} // namespace TestFiles

// Runs body (a callable) as a user whom the permission bits bind; where there is
// none to become, the test is skipped, and fails in CI.
#define JWW_RUN_UNPRIVILEGED(body)                                                                 \
  do {                                                                                             \
    if (const std::string why_ = TestFiles::RunUnprivileged(body); !why_.empty())                  \
      JWW_SKIP_UNLESS_CI(why_);                                                                    \
  } while (0)
