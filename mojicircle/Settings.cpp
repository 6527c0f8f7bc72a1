// The settings file: the program file's name with ".dat", ten lines of numbers,
// UTF-8 with the mark, CR LF.
#include <array>
#include <cmath>

#include <JwwGaibu/MyFunc.h>
#include <JwwGaibu/TextFile.h>

#include "Unit1.h"

using namespace MyFunc;

namespace {

// How a line of a number is taken when the file is read.
enum class TNumberRead {
  AsWritten, // the number as it stands
  Magnitude, // its absolute value (the radius)
  Increment, // 0 when its magnitude is at most 1e-10 (the increments)
};

// One line of the file, for reading and for writing: either an integer field
// (IntToText / StrToIntSafe) or a number field (FloatToText / StrToFloatSafe).
struct TSettingsLine {
  int32_t TForm1::*integer;
  double TForm1::*number;
  double byDefault;
  TNumberRead read;
};

constexpr TSettingsLine Integer(int32_t TForm1::*field, int32_t byDefault) {
  return {field, nullptr, static_cast<double>(byDefault), TNumberRead::AsWritten};
}

constexpr TSettingsLine Number(double TForm1::*field, double byDefault, TNumberRead read) {
  return {nullptr, field, byDefault, read};
}

// The ten lines in their order, with the value each field has without a file.
constexpr std::array<TSettingsLine, 10> kLines = {
    Integer(&TForm1::Fmx, 50),
    Integer(&TForm1::Fmy, 50),
    Integer(&TForm1::col, 0),
    Integer(&TForm1::ltp, 0),
    Integer(&TForm1::wid, 0),
    Integer(&TForm1::stp, 0),
    Integer(&TForm1::tm1, 0),
    Number(&TForm1::r1, 10, TNumberRead::Magnitude),
    Number(&TForm1::r2, 0, TNumberRead::Increment),
    Number(&TForm1::r3, 0, TNumberRead::Increment),
};

void SetDefault(TForm1& form, const TSettingsLine& line) {
  if (line.integer != nullptr)
    form.*line.integer = static_cast<int32_t>(line.byDefault);
  else
    form.*line.number = line.byDefault;
}

// A malformed line reads as 0.
void Read(TForm1& form, const TSettingsLine& line, std::u16string_view text) {
  if (line.integer != nullptr) {
    form.*line.integer = StrToIntSafe(text);
    return;
  }
  double v = StrToFloatSafe(text);
  if (line.read == TNumberRead::Magnitude) v = std::fabs(v);
  if (line.read == TNumberRead::Increment && std::fabs(v) <= 1e-10) v = 0;
  form.*line.number = v;
}

std::u16string Text(const TForm1& form, const TSettingsLine& line) {
  return line.integer != nullptr ? IntToText(form.*line.integer) : FloatToText(form.*line.number);
}

} // namespace

void TForm1::OpenDatFile() {
  for (const TSettingsLine& line : kLines) SetDefault(*this, line);
  if (!FileExistsSafe(DatFile)) return;
  std::u16string text;
  TTextEncoding encoding = TTextEncoding::Ansi;
  if (!ReadTextFile(DatFile, text, encoding)) return;

  // Lines past the tenth change nothing, and a short file leaves the rest at
  // their defaults.
  size_t index = 0;
  ForEachLine(text, [&](std::u16string_view line) {
    if (index < kLines.size()) Read(*this, kLines[index], line);
    ++index;
  });
}

void TForm1::SaveDatFile() {
  std::array<std::u16string, kLines.size()> lines;
  for (size_t i = 0; i < kLines.size(); ++i) lines[i] = Text(*this, kLines[i]);
  // The file is replaced whole or not at all: when the write fails, the
  // settings of the last run stay as they were, for the next start.
  Report.settingsWritten = WriteTextFile(DatFile, lines, true);
}
