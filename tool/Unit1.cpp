// Placeholder: filled in by its own change.
#include "Unit1.h"

std::u16string AppPath;

// Stores the dialog it is given in Dialog before the empty body runs; no other work happens on
// construction.
TForm1::TForm1(TDialog& dialog) : Dialog(dialog) {}
TForm1::~TForm1() = default;
void TForm1::FormShow() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::FormClose() {}
void TForm1::OpenDatFile() {}
void TForm1::SaveDatFile() {}
void TForm1::RunGaibuProc() {}
void TForm1::PutCircles(double, double, double) {}
