#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/widgets.h"

namespace kalvor {

enum class ModalResult : uint8_t { None = 0, Ok = 1, Cancel = 2 };

using AnyWidget = std::variant<Label*, GroupBox*, Button*, Edit*, RadioGroup*, ComboBox*, PageControl*, StringGrid*>;

inline Widget& Common(const AnyWidget& widget) {
  return std::visit([](Widget* common) -> Widget& { return *common; }, widget);
}

/// A modal window. A descendant holds its widgets as members and places them in its constructor.
class Form {
 public:
  Form(std::string_view caption, int width, int height) : caption(caption), bounds{0, 0, width, height} {}
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  /// Puts a widget on the form. The Tab key visits the widgets in the order in which they were placed.
  template <class Kind>
  Kind& Place(Kind& widget, Bounds place, std::string_view text = {}, int page = Widget::kEveryPage) {
    widget.bounds = place;
    widget.text = text;
    widget.page = page;
    widgets_.emplace_back(&widget);
    return widget;
  }

  const std::vector<AnyWidget>& Widgets() const { return widgets_; }
  /// Whether the widget is visible and lies on the page in front.
  bool Shows(const Widget& widget) const;
  /// Clicks the button that has this role, if there is one.
  void ClickButton(Button::Role role) const;

  /// Returns when a handler has set `modalResult`. Raises where no window can be shown.
  ModalResult ShowModal();

  std::string caption;
  /// The client area and, unless the form is centred on the screen, the window's place.
  Bounds bounds;
  bool centred = true;
  ModalResult modalResult = ModalResult::None;
  /// The widget that is to get the focus when the running handler has ended.
  const Widget* focusRequest = nullptr;

 private:
  std::vector<AnyWidget> widgets_;
};

/// A small form with a default OK button and a Cancel button at its foot.
class OkCancelForm : public Form {
 public:
  using Form::Form;

  Button OKBtn;
  Button CancelBtn;

 protected:
  /// To be called last, which gives the two buttons their place in the tab order.
  void PlaceButtons();
};

/// Asks for a line of text; gives none when the user cancels.
std::optional<std::string> InputQuery(std::string_view caption, std::string_view prompt);

/// Runs an event handler. An error that it raises is shown in a message box, and the form stays open.
void RunHandler(const Event& handler);

/// While it is set it takes every form in place of the screen and the user.
inline std::function<void(Form&)> FormReceiver;

}  // namespace kalvor
