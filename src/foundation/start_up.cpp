/*
 * Makes the decimal separator a point while the library runs and registers TCollection for
 * streaming; stopping restores the separator and empties the object and class lists.
 */
#include "foundation/start_up.h"

#include <utility>

#include "foundation/collection.h"
#include "platform/format.h"
#include "platform/message_box.h"

namespace kalvor {
namespace {

char SeparatorAtLoad = '.';

}  // namespace

void StartFoundation() {
  // Saves the earlier separator, so starts and stops must alternate for it to come back.
  SeparatorAtLoad = std::exchange(DecimalSeparator, '.');
  ApplicationTitle = "Kalvor 1.0          Model name: ";
  RegisterStreamClass<TCollection>("TCollection", 1);
}

void StopFoundation() {
  DecimalSeparator = SeparatorAtLoad;
  ObjectNameList.Clear();
  ClassList.Clear();
}

}  // namespace kalvor
