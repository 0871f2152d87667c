/*
 * Builds a form with a captioned list above a captioned edit field, and hands back the index and
 * the new name.
 */
#include "worksheet/dialog/rename_dialog.h"

#include <utility>

#include "platform/text.h"

namespace kalvor {

TRenameDlg::TRenameDlg(std::string_view listCaption, std::string_view nameCaption, std::vector<std::string> items,
                       int preset)
    : OkCancelForm("Rename Fuel Dialog", 340, 176) {
  Place(ListLabel, {16, 14, 308, 18}, listCaption);
  Place(ComboBox1, {16, 34, 308, 24});
  Place(NameLabel, {16, 72, 308, 18}, nameCaption);
  Place(Edit1, {16, 92, 308, 24});
  PlaceButtons();
  ComboBox1.items = std::move(items);
  ComboBox1.itemIndex = preset;
}

// Blank input gives an empty name; nothing here rejects it.
std::string_view TRenameDlg::NewName() const { return Trim(Edit1.text); }

}  // namespace kalvor
