#pragma once
// The guided painter of letter scene 23: as scene 31's, but its pen model's tip sits a little in
// front of the model's origin, and the model is turned round to face the child.

#include "trace/SanPainter_031.hpp"

class SanPainter_023 : public SanPainter_031 {
  public:
    SanPainter_023();
};
