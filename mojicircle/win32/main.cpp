// The program entry of the Windows tool: one dialog, shown until it closes.
#include <windows.h>

#include "Unit1.h"
#include "Win32Dialog.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  TWin32Dialog dialog(instance);
  if (!dialog.Created()) return 1;
  TForm1 Form1(dialog);
  return dialog.Run(Form1, showCommand);
}
