// The settings file: the program file's name with ".dat", ten lines of numbers,
// UTF-8 with the mark, CR LF.
#include <array>
#include <cmath>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Unit1.h"

using namespace MyFunc;

void TForm1::OpenDatFile() {
  Fmx = 50;
  Fmy = 50;
  col = 0;
  ltp = 0;
  wid = 0;
  stp = 0;
  tm1 = 0;
  r1 = 10;
  r2 = 0;
  r3 = 0;
  if (!FileExistsSafe(DatFile)) return;
  std::u16string text;
  TTextEncoding encoding = TTextEncoding::Ansi;
  if (!ReadTextFile(DatFile, text, encoding)) return;

  // A malformed line reads as 0; lines past the tenth change nothing, and a
  // short file leaves the rest at their defaults.
  int32_t index = 0;
  ForEachLine(text, [&](std::u16string_view line) {
    switch (index++) {
    case 0:
      Fmx = StrToIntSafe(line);
      break;
    case 1:
      Fmy = StrToIntSafe(line);
      break;
    case 2:
      col = StrToIntSafe(line);
      break;
    case 3:
      ltp = StrToIntSafe(line);
      break;
    case 4:
      wid = StrToIntSafe(line);
      break;
    case 5:
      stp = StrToIntSafe(line);
      break;
    case 6:
      tm1 = StrToIntSafe(line);
      break;
    case 7:
      r1 = std::fabs(StrToFloatSafe(line));
      break;
    case 8:
      r2 = StrToFloatSafe(line);
      break;
    case 9:
      r3 = StrToFloatSafe(line);
      break;
    default:
      break;
    }
  });
  if (std::fabs(r2) <= 1e-10) r2 = 0;
  if (std::fabs(r3) <= 1e-10) r3 = 0;
}

void TForm1::SaveDatFile() {
  const std::array<std::u16string, 10> lines = {
      IntToText(Fmx), IntToText(Fmy), IntToText(col),  IntToText(ltp),  IntToText(wid),
      IntToText(stp), IntToText(tm1), FloatToText(r1), FloatToText(r2), FloatToText(r3),
  };
  // The file is replaced whole or not at all: when the write fails, the
  // settings of the last run stay as they were, for the next start.
  Report.settingsWritten = WriteTextFile(DatFile, lines, true);
}
