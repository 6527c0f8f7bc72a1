// Unit MyFunc: the text and number routines that fix the number forms of every
// file, string cutting by position, file and keyboard questions, and the plane
// geometry and text-run measurement.
//
// Text is UTF-16 code units; every index and length counts code units and starts
// at 0. No routine throws: malformed input gives a fixed fallback value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MyFunc {

// --- numbers ---------------------------------------------------------------

// Decimal or hexadecimal ("$", "x", "0x") integer; 0 when empty or malformed.
int32_t StrToIntSafe(std::u16string_view s);
// Decimal, "-" for negative values, no leading zeros.
std::u16string IntToText(int32_t v);
// Appends IntToText(v) to s.
void AppendIntText(std::u16string& s, int32_t v);
// Decimal real with "." as point; 0 when empty or malformed. A number beyond
// the range of a Double also reads as 0.
double StrToFloatSafe(std::u16string_view s);
// Shortest general form with at most 15 significant digits.
// Negative zero gives "0". The few Doubles whose 15-digit rounding would pass
// the largest Double give "1.79769313486231E308" (with "-" when negative), so
// that the text reads back.
std::u16string FloatToText(double v);
// Appends FloatToText(v) to s, without a string of its own: a line of many
// numbers is built in place.
void AppendFloatText(std::u16string& s, double v);

// --- strings ---------------------------------------------------------------

int32_t StrLength(std::u16string_view s);
// The single unit at index i; the caller keeps i within 0 .. length - 1.
std::u16string CharAt(std::u16string_view s, int32_t i);
// Index of the first occurrence of sub in s; -1 when none or either is empty.
int32_t PosIndex(std::u16string_view sub, std::u16string_view s);
std::u16string SubstrFrom(std::u16string_view s, int32_t i);
std::u16string Substr(std::u16string_view s, int32_t i, int32_t n);
// s without U+0020, U+3000 and every unit below U+0020.
std::u16string StripBlanks(std::u16string_view s);
// U+0020..U+007E or U+FF61..U+FF9F (compared as a string against the bounds).
bool IsHankaku(std::u16string_view c);
// 1 high surrogate, 2 low surrogate, 0 anything else (first unit only).
int32_t SurrogateKind(std::u16string_view c);
// r + g * 256 + b * 65536 in 32-bit arithmetic, unmasked.
int32_t MakeRGB(int32_t r, int32_t g, int32_t b);

// --- file system and keyboard -----------------------------------------------

// False for an empty name; true when a file (not a folder) of that name exists.
bool FileExistsSafe(std::u16string_view fn);
// False for an empty name; true when anything of that name exists, a folder or a
// dangling link included. Never throws.
bool PathExists(std::u16string_view fn);
// False for an empty name or a failed deletion; never throws.
bool DeleteFileSafe(std::u16string_view fn);
// Removes what replacements of fn left behind when their process was killed:
// the temporary files "<fn>.jwwtmp-<process>-<n>" of processes that are gone,
// regular files of this user only (on POSIX, another user's stay). fn itself is
// not touched. Every replacement of fn does this first; a tool that may end
// without writing (a cancelled dialog) calls it when it starts. Never throws.
void RemoveStaleTempFiles(std::u16string_view fn);
// What a name stands for, asked without opening it: opening a FIFO would wait
// for a writer, a device may never end. Links are followed. Never throws.
enum class TPathKind {
  Missing, // nothing of that name, or an empty name
  File,    // a regular file
  Folder,
  Fifo,
  Device,
  Other, // a socket, a link that leads nowhere, a name that cannot be looked at
};
TPathKind PathKind(std::u16string_view fn);
// The kind in words for a message ("a folder", "a FIFO (named pipe)"); empty
// for Missing and File.
const char* PathKindWords(TPathKind kind);
// True while the Escape key is held down (always false without a window system).
bool EscPressed();
// The full path of the running program's file; empty when the system cannot tell
// (on POSIX systems it is read from /proc/self/exe).
std::u16string ProgramFile();
// The folder of ProgramFile() with its trailing separator; empty when unknown.
std::u16string ProgramFolder();

// --- plane geometry and text runs --------------------------------------------

double RoundDigits(double v, int32_t digits, int32_t mode);
double RotateX(double x, double y, double cx, double cy, double a);
double RotateY(double x, double y, double cx, double cy, double a);
// Direction of (dx, dy) in radians, 0 up to below 2 pi.
double LineAngle(double dx, double dy);
double PointDistance(double x1, double y1, double x2, double y2);
// Length of a run of characters: half-width ones count half, spacing follows each.
double TextRunLength(std::u16string_view s, double w, double d);
// One character of a run as TextRunLength measures it: its cell starts u along the
// run and is w wide (the character width, or half of it for a half-width
// character), and the spacing follows it; the character is the units
// [begin, begin + units) of the text (2 units for a surrogate pair).
struct TTextCell {
  double u = 0, w = 0;
  size_t begin = 0, units = 1;
};
// TextRunLength, and the cell of every character in cells (emptied first) when
// cells is not null: the last cell plus its spacing ends where the run ends.
double TextRunCells(std::u16string_view s, double w, double d, std::vector<TTextCell>* cells);
// |a - b| <= 1e-10.
bool IsSameValue(double a, double b);

} // namespace MyFunc
