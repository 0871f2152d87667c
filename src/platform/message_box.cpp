/*
 * Hands a message to the receiver when one is set, and otherwise to the back end's box.
 */
#include "platform/message_box.h"

#include "platform/back_end.h"

namespace kalvor {

void ShowMessage(std::string_view text, MessageKind kind) {
  if (CurrentMessageReceiver != nullptr) {
    CurrentMessageReceiver->Receive(text, kind);
  } else {
    back_end::ShowMessageBox(ApplicationTitle, text, kind);
  }
}

}  // namespace kalvor
