#include "Preview.h"

#include <algorithm>
#include <cstdio>

#include "Drawing.h"
#include "ProgramIo.h"

int WritePreview(TForm1& form, TConsoleDialog& dialog, const std::string& path) {
  form.Button1Click();
  if (!dialog.closed || !form.JG) return 1; // no radius: the message is shown
  form.GaibuCommands();
  // The commands go through the reader, as the host would read them back.
  JwwGaibu::TJGdata& jg = *form.JG;
  std::u16string lines;
  const auto n = static_cast<size_t>(std::max<int32_t>(0, jg.t_MemN));
  for (size_t k = 0; k < n && k < jg.t_Mem.size(); ++k) {
    lines += jg.t_Mem[k];
    lines += u'\n';
  }
  JwwGaibu::TJGdata circles;
  JwwGaibu::PrepareAnswer(jg, circles);
  circles.ReadTempText(lines);
  form.OKflag = false; // nothing is written back or saved

  Draw::TRenderOptions options;
  options.overlayLabel = "circles OK would draw";
  std::string svg;
  Draw::RenderSvg(jg, &circles, options, svg);

  std::string why;
  if (!JwcTools::WriteWhole(path, svg, why)) {
    std::fprintf(stderr, "mojicircle: cannot write %s: %s\n", JwcTools::OutputName(path).c_str(),
                 why.c_str());
    return 1;
  }
  return 0;
}
