// How much the immediate repaint of the status line costs: 100,000 status texts
// on the real window, and a circle run over 100,000 texts, each with a repaint
// on every change and with at most one repaint per 50 ms. The figures go to
// status_bench.txt beside the program. Run by status_bench.sh under Wine.
#include <windows.h>

#include <cstdio>
#include <string>

#include "Unit1.h"
#include "Win32Dialog.h"

namespace {

constexpr int Texts = 100000;

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

std::wstring Folder() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH * 4);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

// An exchange file with the given number of texts, every one at its own centre.
void WriteExchangeFile(const std::wstring& path) {
  std::string text = "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\nly0\r\ncn1\r\n";
  for (int i = 0; i < Texts; ++i)
    text += "ch " + std::to_string(i % 1000 * 10) + " " + std::to_string(i / 1000 * 10) +
            " 1 0 \"T" + std::to_string(i) + "\r\n";
  WriteFileBytes(path, text);
}

double StatusLoop(HINSTANCE instance, unsigned interval) {
  TWin32Dialog dialog(instance);
  dialog.SetStatusRepaintInterval(interval);
  ShowWindow(dialog.Handle(), SW_SHOWNORMAL);
  UpdateWindow(dialog.Handle());
  Pump();
  LARGE_INTEGER from, to;
  QueryPerformanceCounter(&from);
  for (int i = 0; i < Texts; ++i) {
    const std::string number = std::to_string(i + 1);
    dialog.SetStatus(u"文字データ検索中(" + std::u16string(number.begin(), number.end()) +
                     u"／100000)");
  }
  QueryPerformanceCounter(&to);
  return Seconds(from, to);
}

double CircleRun(HINSTANCE instance, unsigned interval, const std::wstring& folder) {
  WriteExchangeFile(folder + L"JWC_TEMP.TXT");
  DeleteFileW((folder + L"status_bench.dat").c_str());
  TWin32Dialog dialog(instance);
  dialog.SetStatusRepaintInterval(interval);
  TForm1 form(dialog);
  dialog.Show(form, SW_SHOWNORMAL);
  Pump();
  LARGE_INTEGER from, to;
  QueryPerformanceCounter(&from);
  form.Button1Click(); // OK with the default radius: the run happens as the window closes
  QueryPerformanceCounter(&to);
  Pump();
  return Seconds(from, to);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const std::wstring folder = Folder();
  const double statusEvery = StatusLoop(instance, 0);
  const double statusThrottled = StatusLoop(instance, 50);
  const double runEvery = CircleRun(instance, 0, folder);
  const double runThrottled = CircleRun(instance, 50, folder);
  char figures[512];
  std::snprintf(figures, sizeof figures,
                "100000 status texts, repaint on every change: %.3f s (%.1f us each)\r\n"
                "100000 status texts, counter repainted at most every 50 ms: %.3f s\r\n"
                "circle run over 100000 texts, repaint on every change: %.3f s\r\n"
                "circle run over 100000 texts, counter repainted at most every 50 ms: %.3f s\r\n",
                statusEvery, statusEvery * 1e6 / Texts, statusThrottled, runEvery, runThrottled);
  WriteFileBytes(folder + L"status_bench.txt", figures);
  return 0;
}
