#pragma once

#include "flowsheet/flowsheet.h"
#include "tests/flowsheet/sheet.h"
#include "tests/support/open_workbook.h"

namespace kalvor {

using sheet::Call;
using sheet::Cell;

/// The state of an outlet as the equipment keeps it, also after a failure, when its readers give error values.
inline const StreamState& KeptOutlet(int NoEquip, int outlet) { return GetEquip(NoEquip)->Out(outlet); }

/// An open workbook with an empty sheet.
class Plant : public OpenWorkbook {
 protected:
  sheet::Sheet cells;
};

}  // namespace kalvor
