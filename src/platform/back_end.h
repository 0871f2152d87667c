#pragma once

#include <string_view>

#include "kalvor/variant.h"
#include "platform/message_box.h"

namespace kalvor {
class Form;
}

// What windows/ and portable/ each supply to the rest of the platform layer.
namespace kalvor::back_end {

void ShowMessageBox(std::string_view caption, std::string_view text, MessageKind kind);

/// Returns when the form has a modal result. Raises where no window can be shown.
void ShowModalForm(Form& form);

/// A copy of the text that the caller of an export can free; null when memory has run out.
char16_t* AllocateText(std::u16string_view text);

/// The value of a cell range, for as long as this object lives. Raises when the range gives none.
class CellValue {
 public:
  explicit CellValue(void* range);
  CellValue(const CellValue&) = delete;
  CellValue& operator=(const CellValue&) = delete;
  ~CellValue();

  const KalvorVariant& Get() const { return value_; }

 private:
  KalvorVariant value_{};
};

}  // namespace kalvor::back_end
