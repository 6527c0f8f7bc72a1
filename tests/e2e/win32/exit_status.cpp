// Starts a program, waits until it ends, and writes its exit code to a file.
// The end-to-end scenarios run the program inside Wine's desktop (wine explorer
// /desktop), which reports no exit status of its own: through this, a scenario
// sees whether the program ended by itself with 0, or by a crash (an exception
// code such as 3221225477, 0xC0000005) or an error.
//   exit_status.exe STATUS_FILE PROGRAM [ARGUMENTS...]
// The status file is written only when the program has ended; its own exit code
// is the program's, or 2 when the program could not be started.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// One argument as CommandLineToArgvW reads it back.
std::wstring Quoted(const std::wstring& arg) {
  std::wstring out = L"\"";
  size_t slashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++slashes;
      continue;
    }
    out.append(c == L'"' ? 2 * slashes + 1 : slashes, L'\\');
    slashes = 0;
    out += c;
  }
  out.append(2 * slashes, L'\\');
  return out + L"\"";
}

bool WriteStatus(const wchar_t* path, const std::string& text) {
  FILE* f = _wfopen(path, L"wb");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && ok;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  std::wstring command;
  for (int i = 2; i < argc; ++i) command += (i > 2 ? L" " : L"") + Quoted(argv[i]);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    WriteStatus(argv[1], "not started " + std::to_string(GetLastError()) + "\n");
    return 2;
  }
  CloseHandle(pi.hThread);
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  const bool known = GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  if (!WriteStatus(argv[1], known ? std::to_string(code) + "\n" : "unknown\n")) return 2;
  return known ? static_cast<int>(code) : 2;
}
