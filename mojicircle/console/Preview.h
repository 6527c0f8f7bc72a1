// mojicircle --preview: the picture of what OK would do, without doing it.
#pragma once

#include <string>

#include "ConsoleDialog.h"
#include "Unit1.h"

// Presses OK; when the dialog accepts, runs the circle run in memory and writes the
// picture of the selection with the circles OK would draw to path ("-": standard
// output). The exchange file and the settings file are left as they are: the form
// is left unconfirmed, so FormClose saves nothing. Returns the exit status: 0 when
// the picture is written whole, 1 when OK finds no radius or the picture cannot be
// written whole (a full disk; standard output, "-", is closed afterwards).
int WritePreview(TForm1& form, TConsoleDialog& dialog, const std::string& path);
