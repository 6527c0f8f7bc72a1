// Arbitrary exchange files through the picture. Bytes after a UTF-16LE mark are
// taken as UTF-16 units (lone surrogates, any unit), other bytes one unit each (so
// the corpus's text files read as they are). A line "@@" splits the text into the
// selection and the commands a tool wrote back; each is read line by line into a
// model, both are drawn, and the picture must be well-formed XML (libxml2 parses
// it). Without "@@" the selection is drawn alone, or over itself for an odd size.
#include <libxml/parser.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <JwwGaibu/JwwGaibu.h>

#include "Drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text;
  if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
    for (size_t k = 2; k + 1 < size; k += 2)
      text += static_cast<char16_t>(data[k] | (data[k + 1] << 8));
  } else {
    text.assign(data, data + size);
  }
  const size_t split = text.find(u"\n@@\n");
  const std::u16string_view all(text);

  JwwGaibu::TJGdata selection, commands;
  selection.ReadTempText(all.substr(0, split));
  const JwwGaibu::TJGdata* over = size % 2 ? &selection : nullptr;
  if (split != std::u16string_view::npos) {
    commands.ReadTempText(all.substr(split + 4));
    over = &commands;
  }
  std::string svg;
  Draw::RenderSvg(selection, over, {}, svg);

  xmlDocPtr doc = xmlReadMemory(svg.data(), static_cast<int>(svg.size()), "picture.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) {
    std::fprintf(stderr, "picture not well-formed:\n%s\n", svg.c_str());
    std::abort();
  }
  xmlFreeDoc(doc);
  return 0;
}
