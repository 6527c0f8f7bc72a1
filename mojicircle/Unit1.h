// Unit1: the circle tool's dialog logic (TForm1), its settings file and the
// circle run, written against the abstract dialog of Dialog.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <JwwGaibu/JwwGaibu.h>

#include "CentreIndex.h"
#include "Dialog.h"

// One served centre of the circle run.
struct T1pField {
  double x = 0;
  double y = 0;
  int32_t mode = 0;
};

// What a confirmed close did, for a front end that reports it: the window
// shows nothing of it, the console prints it and sets its exit status.
struct TRunReport {
  bool ran = false;    // the circle run took place
  int32_t circles = 0; // circle commands written
  int32_t centres = 0; // centres that received at least one circle
  int32_t skipped = 0; // texts with a circle not written: its centre or radius is not finite
  bool utf8 = false;   // the exchange file's encoding: UTF-8 with the mark, else ANSI
  // What became of the exchange file.
  JwwGaibu::TSaveResult exchange = JwwGaibu::TSaveResult::FailedDeleted;
  bool settingsWritten = false; // SaveDatFile replaced the settings file
};

class TForm1 {
public:
  explicit TForm1(TDialog& dialog);
  ~TForm1();

  // Event handlers.
  void FormShow();
  void Button1Click(); // OK
  void Button2Click(); // Cancel
  void FormClose();    // the window closes, for any reason

  // Fields, in declaration order.
  std::u16string DatFile;
  bool OKflag = false;
  int32_t Fmx = 50, Fmy = 50;
  int32_t col = 0, ltp = 0, wid = 0, stp = 0, tm1 = 0;
  double r1 = 10, r2 = 0, r3 = 0;
  std::vector<T1pField> pnt;
  int32_t pnn = 0;
  std::unique_ptr<JwwGaibu::TJGdata> JG;

  // Filled by the confirmed close; untouched by a cancelled one.
  TRunReport Report;
  // FormShow found the exchange file but could not read it (no permission, a read
  // error part-way): the dialog says so, and OK leaves the file as it is, so that
  // the host draws nothing rather than read back the commands of an empty run.
  bool ExchangeUnread = false;
  // FormShow found no exchange file beside the program (started by hand, or from
  // another folder): the dialog says so, and OK creates none, as the console
  // front end refuses to start without it.
  bool ExchangeMissing = false;

  void OpenDatFile();
  void SaveDatFile();
  void RunGaibuProc();
  // The run without its last step: the commands are in JG's command buffer, and
  // the exchange file is not written.
  void GaibuCommands();
  std::u16string ExchangeFile() const; // JWC_TEMP.TXT in AppPath

private:
  void PutCircles(double x, double y, double r);
  TDialog& Dialog;
  // Beside pnt: finds a served centre without scanning the list.
  TCentreIndex pntIndex;
  // The working radius and increments of the run, in the exchange file's units.
  double wr1 = 0, wr2 = 0, wr3 = 0;
};

// The folder of the program file, ending in the path separator.
extern std::u16string AppPath;
// The exchange file beside the program file programPath, before the form knows it.
std::u16string ExchangeFileBeside(std::u16string_view programPath);
