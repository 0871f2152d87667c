/*
 * Runs modal forms and turns what the user did into a result. A form's constructor fills the
 * widget list through Place, ShowModal gives the form to FormReceiver or the back end, and button
 * handlers write modalResult, which ShowModal then returns. InputQuery goes this whole way with
 * one edit field.
 */
#include "platform/form.h"

#include <exception>

#include "platform/back_end.h"
#include "platform/message_box.h"

namespace kalvor {
namespace {

class InputForm : public OkCancelForm {
 public:
  InputForm(std::string_view caption, std::string_view prompt) : OkCancelForm(caption, 380, 116) {
    Place(prompt_, {16, 14, 348, 18}, prompt);
    Place(answer, {16, 36, 348, 24});
    PlaceButtons();
  }

  Edit answer;

 private:
  Label prompt_;
};

}  // namespace

bool Form::Shows(const Widget& widget) const {
  if (!widget.visible || widget.page == Widget::kEveryPage) return widget.visible;
  for (const AnyWidget& other : widgets_) {
    // The first page control placed decides; without one, a widget tied to a page is not shown.
    if (const auto* pages = std::get_if<PageControl*>(&other)) return (*pages)->itemIndex == widget.page;
  }
  return false;
}

void Form::ClickButton(Button::Role role) const {
  for (const AnyWidget& widget : widgets_) {
    const auto* button = std::get_if<Button*>(&widget);
    if (button != nullptr && (*button)->role == role) return (*button)->Click();
  }
}

ModalResult Form::ShowModal() {
  // Clears the result of an earlier showing, which would otherwise be returned if no handler set a
  // new one.
  modalResult = ModalResult::None;
  if (FormReceiver) {
    FormReceiver(*this);
  } else {
    back_end::ShowModalForm(*this);
  }
  return modalResult;
}

void OkCancelForm::PlaceButtons() {
  // On a form 116 high the buttons start at 76 and, being 28 high, end 12 above the foot.
  const int top = bounds.height - 40;
  Place(OKBtn, {bounds.width - 200, top, 88, 28}, "OK").role = Button::Role::Default;
  Place(CancelBtn, {bounds.width - 104, top, 88, 28}, "Cancel").role = Button::Role::Cancel;
  OKBtn.OnClick = [this] { modalResult = ModalResult::Ok; };
  CancelBtn.OnClick = [this] { modalResult = ModalResult::Cancel; };
}

std::optional<std::string> InputQuery(std::string_view caption, std::string_view prompt) {
  InputForm form(caption, prompt);
  if (form.ShowModal() != ModalResult::Ok) return std::nullopt;
  return form.answer.text;
}

void RunHandler(const Event& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowMessage(error.what(), MessageKind::Error);
  }
}

}  // namespace kalvor
