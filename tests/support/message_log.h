#pragma once

#include <string>
#include <vector>

#include "foundation/scoped_value.h"
#include "platform/message_box.h"

namespace kalvor {

/// Collects the message boxes that are shown while it lives.
class MessageLog : public MessageReceiver {
 public:
  void Receive(std::string_view text, MessageKind /*kind*/) override { texts.emplace_back(text); }

  std::vector<std::string> texts;

 private:
  ScopedValue<MessageReceiver*> installed_{CurrentMessageReceiver, this};
};

}  // namespace kalvor
