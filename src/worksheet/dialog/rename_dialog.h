#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"

namespace kalvor {

/// Asks which entry of a list is to have which new name.
class TRenameDlg : public OkCancelForm {
 public:
  /// The choice starts at the item `preset`, or at none for -1.
  TRenameDlg(std::string_view listCaption, std::string_view nameCaption, std::vector<std::string> items, int preset);

  std::string_view NewName() const;
  int ChosenIndex() const { return ComboBox1.itemIndex; }

  Label ListLabel;
  ComboBox ComboBox1;
  Label NameLabel;
  Edit Edit1;
};

}  // namespace kalvor
