#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvor {

enum class MessageKind : uint8_t { Plain, Warning, Error };

/// The caption of every message box.
inline std::string ApplicationTitle;

/// Takes the messages in place of the user.
class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  virtual void Receive(std::string_view text, MessageKind kind) = 0;
};

/// While it is set no box is shown.
inline MessageReceiver* CurrentMessageReceiver = nullptr;

/// Shows a modal box with an OK button; off Windows, a line on standard error.
void ShowMessage(std::string_view text, MessageKind kind = MessageKind::Plain);

}  // namespace kalvor
