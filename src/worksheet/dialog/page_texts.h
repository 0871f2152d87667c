/*
 * Holds the wording of the dialog as constants, one PageTexts for each page, so that the same page
 * code can serve fuels, oxidants and separation factors. A page reaches its set through the
 * reference in its PageKind. Six of the texts are formats that are given one string; the others
 * are used as they stand, so a %s in them would not be filled in. The views refer to string
 * literals, which last as long as the program.
 */
#pragma once

#include <array>
#include <string_view>

// What the three pages of the dialog say. In a format, %s stands for a name or for the text of a cell.
namespace kalvor {

// A text that a set leaves out is not an error but an empty view, also where no default is given.
struct PageTexts {
  /// Completes the captions of the buttons and of the combo box: "Add Fuel", "Fuel Selected".
  std::string_view noun;
  // Takes the name of the entry. ListPage::Open shows it for each column whose percentages sum to
  // practically nothing.
  std::string_view emptyAtOpening;
  std::string_view negativeCell;

  // Shown before a name is asked for, once the list has as many entries as the grid has columns.
  std::string_view noSpaceToAdd;
  std::string_view addCaption;
  std::string_view noSpaceToInsert;
  std::string_view insertCaption;
  std::string_view namePrompt;
  std::string_view noHeadingToInsertAt;

  std::string_view nothingToRemove;
  // OK looks up the selected fuel and oxidant by name, so they have to stay in their lists.
  std::string_view selectedNotRemovable;

  std::string_view renameListCaption;
  std::string_view renameNameCaption;
  std::string_view nothingToRename;
  std::string_view newNameEmpty;
  // Takes the old name of the entry, while the two formats that follow take the new one.
  std::string_view oldNameProtected;
  std::string_view newNameProtected;
  std::string_view newNameTaken;
  // Names that a renaming may neither replace nor give to another entry. Unused slots stay empty
  // and are skipped in the comparison; a fifth name needs a larger array.
  std::array<std::string_view, 4> protectedNames = {};

  // Separation factors have no fixed columns and no unit, and are not normalised.
  std::string_view fixedColumn = {};
  std::string_view normaliseCaption = {};
  // Takes the heading of the column that was found empty.
  std::string_view nothingToNormalise = {};
  // The order matters: moles come first and mass second, because CompositionPage recognises mass
  // by the index 1.
  std::array<std::string_view, 2> units = {};
};

// One protected name is given, so the other three slots stay empty.
inline constexpr PageTexts kFuelTexts{
    .noun = "Fuel",
    .emptyAtOpening = "No composition given for fuel: %s",
    .negativeCell = "Value:  %s out of range. Negative values are not allowed ",
    .noSpaceToAdd = "No more space for adding more user defined fuels.",
    .addCaption = "Add Fuel Name Input Box",
    .noSpaceToInsert = "No more space for inserting more user defined fuels.",
    .insertCaption = "Insert Fuel Name Input Box",
    .namePrompt = "Enter a fuel name: ",
    .noHeadingToInsertAt = "No fuel name found in column heading to insert new fuel.",
    .nothingToRemove = "There is no fuel to be removed.",
    .selectedNotRemovable = "Selected fuel in combobox can not be deleted.",
    .renameListCaption = "Fuel List",
    .renameNameCaption = "Fuel New Name",
    .nothingToRename = "No fuel is chosen to be renamed.",
    .newNameEmpty = "New fuel name is empty.",
    .oldNameProtected = "The protected fuel name %s can not be given a new name.",
    .newNameProtected = "New Fuel name %s is a protected fuel name.",
    .newNameTaken = "Fuel name %s already exists.",
    .protectedNames = {"GroningenGas"},
    .fixedColumn = "Access to fixed fuel composition denied.",
    .normaliseCaption = "Normalise Fuels",
    .nothingToNormalise = "No composition present for normalising fuel: %s",
    .units = {"mol%", "wt%"},
};

// The protected names fill all four slots, and they are independent of the number of fixed
// columns, which is set in the PageKind.
inline constexpr PageTexts kOxidantTexts{
    .noun = "Oxidant",
    .emptyAtOpening = "No composition given for oxidant: %s",
    .negativeCell = "Value: %s is out of range. Negative values are not allowed ",
    .noSpaceToAdd = "No more space for adding more user defined oxidants.",
    .addCaption = "Add Oxidant Name Input Box",
    .noSpaceToInsert = "No more space for inserting more user defined oxidants.",
    .insertCaption = "Insert Oxidant Name Input Box",
    .namePrompt = "Enter a oxidant name: ",
    .noHeadingToInsertAt = "No oxidant name found in column heading to insert new oxidant.",
    .nothingToRemove = "There is no oxidant to be removed.",
    .selectedNotRemovable = "Selected oxidant in combo box can not be deleted.",
    .renameListCaption = "Oxidant List",
    .renameNameCaption = "Oxidant New Name",
    .nothingToRename = "No oxidant is chosen to be renamed.",
    .newNameEmpty = "New oxidant name is empty.",
    .oldNameProtected = "The protected oxidant name %s can not be given a new name.",
    .newNameProtected = "New oxidant name %s is a protected oxidant name.",
    .newNameTaken = "Oxidant name %s already exists.",
    .protectedNames = {"Air", "DryAir", "Oxygen", "Oxygen95"},
    .fixedColumn = "Access to fixed oxydant composition denied.",
    .normaliseCaption = "Normalise Oxidants",
    .nothingToNormalise = "No composition present for normalising oxidant.%s",
    .units = {"Vol%", "Wt%"},
};

// Sets no protected names, so none of these lists is barred from renaming on that ground. The text
// for fixed columns can stay empty because the page has none, and those for normalising and units
// because only CompositionPage reads them.
inline constexpr PageTexts kFactorTexts{
    .noun = "Factors",
    .emptyAtOpening = "No separation factor data given for list: %s",
    .negativeCell = " Value: %s is out of range. Negative values are not allowed.",
    .noSpaceToAdd = "No more space for adding more separation factors lists.",
    .addCaption = "Add Separation Factors List Name Input Box",
    .noSpaceToInsert = "No more space for inserting more Separation Factor Lists.",
    .insertCaption = "Insert Separation Factor List Name Input Box",
    .namePrompt = "Enter a list name: ",
    .noHeadingToInsertAt = "No separation factors list name found in column heading to insert new list.",
    .nothingToRemove = "There is no list to be removed.",
    .selectedNotRemovable = "Selected list in combobox can not be deleted.",
    .renameListCaption = "Factors List",
    .renameNameCaption = "Factors List New Name",
    .nothingToRename = "No list is chosen to be renamed.",
    .newNameEmpty = "New list name is empty.",
    .oldNameProtected = "The protected list name %s can not be given a new name.",
    .newNameProtected = "New list name %s is a protected list name.",
    .newNameTaken = "List name %s already exists.",
};

}  // namespace kalvor
