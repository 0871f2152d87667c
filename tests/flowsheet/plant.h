#pragma once

#include "tests/flowsheet/sheet.h"
#include "tests/support/open_workbook.h"

namespace kalvor {

using sheet::Call;
using sheet::Cell;

/// An open workbook with an empty sheet.
class Plant : public OpenWorkbook {
 protected:
  sheet::Sheet cells;
};

}  // namespace kalvor
