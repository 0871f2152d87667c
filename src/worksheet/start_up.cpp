/*
 * Turns a standard exception from a start-up step into a message, so that the caller carries on.
 */
#include "worksheet/start_up.h"

#include <exception>

#include "platform/format.h"
#include "platform/message_box.h"

namespace kalvor {

void StartUnit(std::string_view unit, void (&start)()) {
  try {
    start();
  } catch (const std::exception&) {
    ShowMessage(Format("Error in initialisation section of %s", unit));
  }
}

}  // namespace kalvor
