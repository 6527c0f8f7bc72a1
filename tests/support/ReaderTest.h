// Shared by the reader's tests: a model fed line by line through the parser.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include <JwwGaibu/JwwGaibu.h>

#include "Probe.h"

namespace JwwGaibu {

using P = TJGdataProbe;

class ReaderTest : public ::testing::Test {
protected:
  TJGdata jg;
  void Parse(std::initializer_list<std::u16string_view> lines) {
    for (std::u16string_view l : lines) P::ParseTempLine(jg, l);
  }
};

} // namespace JwwGaibu
