// The geometry of the circle run: the centre of a text's box and the radius of
// the circle drawn there.
#pragma once

#include <cstdint>

#include <JwwGaibu/JwwGaibu.h>

#include "RadiusStep.h"

struct TTextCircle {
  double cx = 0, cy = 0, r = 0;
};

// The centre of the box of t (JwwGaibu::TextBox), and the radius drawn there.
// stp 1: the circle enclosing the box, rounded by tm1; any other stp: the
// radius r1.
TTextCircle TextCircle(const JwwGaibu::TJwwEntText& t, int32_t stp, int32_t tm1, double r1);
