#pragma once

#include <gtest/gtest.h>

#include "kalvor/kalvor.h"
#include "library/life_cycle.h"
#include "tests/support/message_log.h"
#include "tests/support/variants.h"

namespace kalvor {

/// A freshly loaded library with the workbook "Book" open. Workbooks share the standard gases and the error code, so
/// only a new start keeps one test from another.
class OpenWorkbook : public testing::Test {
 protected:
  OpenWorkbook() {
    StopLibrary();
    KalvorWorkBookOpen_(Arg("Book"));
  }

  MessageLog messages;
};

}  // namespace kalvor
