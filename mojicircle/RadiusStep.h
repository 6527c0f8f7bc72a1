// The enclosing radius rounded up to the step chosen in the dialog.
#pragma once

#include <cstdint>

// The enclosing radius rounded up to the step of the rounding list's index
// (0: 1 mm .. 4: 0.0001 mm): trunc(r * 10^tm1 + 0.9) / 10^tm1, so that an excess
// of less than a tenth of a step is dropped. Any other index leaves r as it is.
//
// The product and the sum are taken exactly, as r (the Double) and 0.9 stand,
// with no rounding before the truncation; only the final quotient is rounded to
// a Double. This needs no floating type wider than Double, so every compiler
// gives the same radius: 0.21 with the step 0.1 is 0.2, because the Double 0.21
// lies just below 0.21.
double RoundUpToStep(double r, int32_t tm1);
