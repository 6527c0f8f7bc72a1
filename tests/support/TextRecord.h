// A text record built from the fields the text box reads, for tests of the box
// and of the circle run.
#pragma once

#include <string>
#include <utility>

#include <JwwGaibu/JwwGaibu.h>

namespace TestRecords {

inline JwwGaibu::TJwwEntText Text(std::u16string st, double x1, double y1, double x2, double y2,
                                  double mw, double mh, double md) {
  JwwGaibu::TJwwEntText t;
  t.st = std::move(st);
  t.x1 = x1;
  t.y1 = y1;
  t.x2 = x2;
  t.y2 = y2;
  t.mw = mw;
  t.mh = mh;
  t.md = md;
  return t;
}

} // namespace TestRecords
