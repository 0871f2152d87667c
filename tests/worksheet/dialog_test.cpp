/*
 * Plays a user at the dialog of fuels, oxidants and separation factors. Use hands the open form to
 * a function that types, chooses and clicks, and Answer does the same for the small forms that its
 * buttons open. What is expected inside that function concerns the form while it is open. What is
 * expected after it is read back through the worksheet functions and shows what OK stored or
 * Cancel restored. Warnings gather in messages.texts in the order in which they were given.
 */
#include "fuels/standard_gases.h"
#include "tests/support/open_workbook.h"
#include "worksheet/dialog/fuels_and_oxidants.h"

namespace kalvor {
namespace {

using Texts = std::vector<std::string>;

// Rows of the grids count from 1, as row 0 holds the names; the last two constants are choices of
// the units box.
constexpr int kMethaneRow = 1;
constexpr int kCarbonDioxideRow = 14;
constexpr int kOxidantWaterRow = 6;
constexpr int kMolar = 0;
constexpr int kByMass = 1;

// The workbook starts with one fuel, GroningenGas, and three oxidants. The first entry a test adds
// is therefore column 2 of the fuels or column 4 of the oxidants, and its worksheet functions use
// the same number.
class Dialog : public OpenWorkbook {
 protected:
  /// Opens the dialog and lets the user work on it, up to the button that closes it.
  static void Use(const std::function<void(TFuelsAndOxidants&)>& work) {
    // The cast to a reference throws if another form than this dialog is opened.
    const ScopedValue receiver(FormReceiver, [&](Form& form) { work(dynamic_cast<TFuelsAndOxidants&>(form)); });
    EXPECT_EQ(ShowDialog(), 0);
  }

  /// Clicks a button and answers the form that it opens. A rename form also gets its entry chosen, unless that is -1.
  static void Answer(const Button& button, const std::string& text, int choice = -1) {
    // Takes the place of the dialog's own receiver for as long as the button's form is open. If
    // the button opens no form, this is just a click.
    const ScopedValue receiver(FormReceiver, [&](Form& form) {
      for (const AnyWidget& widget : form.Widgets()) {
        if (const auto* edit = std::get_if<Edit*>(&widget)) (*edit)->Type(text);
        if (const auto* combo = std::get_if<ComboBox*>(&widget)) (*combo)->Choose(choice);
      }
      form.ClickButton(Button::Role::Default);
    });
    RunHandler([&] { button.Click(); });
  }

  static void Type(ListPage& page, int column, int row, const std::string& text) {
    // A failed assertion leaves only this helper: nothing is typed into a wrong cell, but the
    // calling test goes on.
    ASSERT_TRUE(page.Grid.Select(column, row));
    page.Grid.Type(text);
  }

  static Texts NamesOf(const CompositionList& list) {
    Texts names;
    for (const auto& entry : list) names.push_back(entry.name);
    return names;
  }

  // Empties the list as well, so the next check sees only what was said since.
  Texts TakeMessages() { return std::exchange(messages.texts, {}); }
};

TEST_F(Dialog, OkStoresANewFuelNormalisedAndInMoles) {
  Use([](TFuelsAndOxidants& form) {
    form.Fuels.Units.Choose(kByMass);
    Answer(form.Fuels.AddButton, "Biogas");
    EXPECT_EQ(form.Fuels.Grid.Cell(2, 0), "Biogas");
    // Masses in the ratio of the molar masses are equal amounts, so the two come out at 50 % each
    // once they are normalised and converted to moles.
    Type(form.Fuels, 2, kMethaneRow, "16.043");
    Type(form.Fuels, 2, kCarbonDioxideRow, "44.01");
    form.Fuels.Grid.Select(2, 26);
    form.Fuels.Grid.Press(GridKey::Delete);
    form.Fuels.Grid.Press(GridKey::Enter);
    // Row 26 is the last, and Enter has nowhere further to go.
    EXPECT_EQ(form.Fuels.Grid.Row(), 26);
    form.OKButton.Click();
  });
  EXPECT_NEAR(GetFuelsCompData_(2, kMethaneRow), 50, 0.01);
  EXPECT_EQ(GetFuelsCompData_(2, 26), 0);
  EXPECT_EQ(messages.texts, Texts{});
}

TEST_F(Dialog, LookingAtMassFractionsChangesNoWorkbook) {
  KalvorWorkBookOpen_(Arg("Second"));
  const PositionVector gas = SlochterenGas->Fractions;
  const PositionVector air = Air->Fractions;
  const auto expectUnchanged = [&](double tolerance) {
    for (size_t i = 0; i < gas.size(); ++i) {
      EXPECT_NEAR((*SlochterenGas)[i], gas[i], tolerance) << i;
      EXPECT_NEAR((*Air)[i], air[i], tolerance) << i;
    }
  };
  for (const bool ok : {false, true}) {
    Use([ok](TFuelsAndOxidants& form) {
      for (CompositionPage* page : {&form.Fuels, &form.Oxidants}) {
        page->Units.Choose(kByMass);
        page->NormaliseButton.Click();
        // The first round is cancelled with mass fractions on show, 70.0 % of methane; the second
        // goes back to moles, 81.3 %, and is stored.
        if (ok) page->Units.Choose(kMolar);
      }
      EXPECT_NEAR(*ParseFloat(form.Fuels.Grid.Cell(1, kMethaneRow)), ok ? 81.3 : 70.0, 0.05);
      (ok ? form.OKButton : form.CancelButton).Click();
    });
    // Cancel must leave the fractions exactly as they were, whereas OK stores what went through
    // the rounded text of the cells.
    expectUnchanged(ok ? 3e-7 : 0.0);
  }
  EXPECT_NEAR((*Air)[id::kNe], 18e-6, 0.3e-6) << "neon has no row";
}

TEST_F(Dialog, CancelGivesBackTheEntriesTheirValuesAndTheSharedAir) {
  SetFuelsName(Arg("Propane"), 2);
  SetFuelsCompData(100, 2, 3);
  const double water = GetOxidantsCompData_(1, kOxidantWaterRow);
  Use([](TFuelsAndOxidants& form) {
    Type(form.Fuels, 2, kMethaneRow, "100");
    form.Fuels.NormaliseButton.Click();
    form.Fuels.RemoveButton.Click();
    Answer(form.Oxidants.AddButton, "Enriched");
    form.RHEdit.Type("30");
    form.RefreshAirButton.Click();
    // The refreshed air shows in the grid at once, though Cancel is still to discard it.
    EXPECT_NEAR(*ParseFloat(form.Oxidants.Grid.Cell(1, kOxidantWaterRow)), 0.507, 0.003);
    form.CancelButton.Click();
  });
  EXPECT_EQ(GetFuelsCompData_(2, 3), 100);
  EXPECT_EQ(GetOxidantsCount_(), 3);
  EXPECT_EQ(GetOxidantsCompData_(1, kOxidantWaterRow), water);
  EXPECT_EQ(GetAirRH_(), 60);
  // Compares pointers: the entry must again be the shared air itself and not an equal copy of it.
  EXPECT_EQ(Workbook().Oxidants[0].object.get(), Air);
}

TEST_F(Dialog, OkRefreshesTheAirAndMakesItTheDefaultOxidant) {
  Use([](TFuelsAndOxidants& form) {
    form.TemperatureEdit.Type("warm");
    form.TemperatureEdit.Leave();
    EXPECT_EQ(form.focusRequest, &form.TemperatureEdit);
    form.TemperatureEdit.Type("30");
    // The refresh button was not clicked, so OK itself must make the air at 30 C.
    form.OKButton.Click();
  });
  EXPECT_EQ(messages.texts, Texts{"warm is not a valid number."});
  EXPECT_EQ(GetAirTemperature_(), 30);
  // Relative humidity of 60 % times the saturation pressure of water at 30 C in bar, over the
  // atmospheric pressure: 0.0251.
  EXPECT_NEAR((*DefaultOxidant)[id::kH2O], 0.6 * 0.04247 / 1.01325, 2e-4);
}

TEST_F(Dialog, CellsRefuseWhatIsNoPercentage) {
  Use([this](TFuelsAndOxidants& form) {
    Answer(form.Fuels.AddButton, "Gas");
    Answer(form.Factors.AddButton, "Scrubber");
    // Each case types into row 1 and gives the text the cell then holds. A refused entry empties
    // the cell and does not bring back the earlier one: 1e32, the largest number taken, is gone
    // after the slightly larger one. The case with a percent sign checks that typed text reaches
    // the message unchanged.
    const struct {
      ListPage& page;
      int column;
      const char *typed, *kept;
      Texts warnings;
    } kCases[] = {
        {form.Fuels, 2, "-", "", {"- is not a valid number."}},
        {form.Fuels, 2, "-1", "", {"Value:  -1 out of range. Negative values are not allowed "}},
        {form.Fuels, 2, "1e32", "1e32", {}},
        {form.Fuels, 2, "1.0000001e32", "", {"1.0000001e32 is not a valid number."}},
        {form.Fuels, 2, ".", ".", {}},
        {form.Oxidants, 4, "5%s", "", {"5%s is not a valid number."}},
        {form.Factors, 1, "101", "", {"Value: 101 is out of range. Values bound between 0 and 100 (%)."}},
    };
    for (const auto& [page, column, typed, kept, warnings] : kCases) {
      Type(page, column, 1, typed);
      EXPECT_EQ(page.Grid.Cell(column, 1), kept);
      EXPECT_EQ(TakeMessages(), warnings);
    }
    // Column 3 is an oxidant with a fixed composition, so the selection must stay in column 4.
    form.Oxidants.Grid.Press(GridKey::Left);
    EXPECT_EQ(form.Oxidants.Grid.Column(), 4);
    // Only the point is left in row 1, which is no amount, so OK finds nothing to normalise.
    Type(form.Fuels, 2, 26, "");
    form.OKButton.Click();
    EXPECT_EQ(TakeMessages(), (Texts{"Access to fixed oxydant composition denied.",
                                     "No composition present for normalising fuel: Gas"}));
  });
  EXPECT_DOUBLE_EQ(GetFactorsCompData_(1, 1), 0);
  // A new list of factors comes with values of its own; the refused 101 left row 1 at 0.
  EXPECT_DOUBLE_EQ(GetFactorsCompData_(1, 22), 99.9);
}

TEST_F(Dialog, OkKeepsEveryEditOfASessionInWhichACellWasRefused) {
  Use([](TFuelsAndOxidants& form) {
    Answer(form.Oxidants.AddButton, "Enriched");
    Type(form.Oxidants, 4, 1, "1e40");
    // With 40 in place of some 21 the column adds up to about 119, and normalising brings the
    // oxygen to about 34 %.
    Type(form.Oxidants, 4, 1, "40");
    Answer(form.Factors.AddButton, "Scrubber");
    Type(form.Factors, 1, kMethaneRow, "50");
    form.RHEdit.Type("30");
    form.OKButton.Click();
  });
  EXPECT_EQ(messages.texts, Texts{"1e40 is not a valid number."});
  EXPECT_GT(GetOxidantsCompData_(4, 1), 30) << "a copy of air, with more oxygen";
  EXPECT_DOUBLE_EQ(GetFactorsCompData_(1, kMethaneRow), 50);
  EXPECT_EQ(GetAirRH_(), 30);
}

TEST_F(Dialog, AnAirThatCannotBeMadeKeepsItsData) {
  const double water = (*Air)[id::kH2O];
  Use([this](TFuelsAndOxidants& form) {
    form.RHEdit.Type("150");
    form.RefreshAirButton.Click();
    EXPECT_TRUE(form.RefreshAirButton.enabled);
    // Compares only the beginning of the message. Taking it here leaves the list empty, so the one
    // counted below comes from OK.
    EXPECT_EQ(TakeMessages().at(0).substr(0, 57), "Air not refreshed. Relative humidity (RH) given out of bo");
    form.OKButton.Click();
  });
  EXPECT_EQ(messages.texts.size(), 1) << "OK says so too";
  EXPECT_EQ(GetAirRH_(), 60);
  EXPECT_NEAR((*Air)[id::kH2O], water, 1e-7) << "as its cells, which show 1e-5 %, are normalised";
}

TEST_F(Dialog, NormalisesWhatTheRowsHold) {
  Use([](TFuelsAndOxidants& form) {
    Answer(form.Fuels.AddButton, "Trace");
    // A sum this small is still a composition and must be scaled up to 100 %, not taken for an
    // empty column.
    Type(form.Fuels, 2, kMethaneRow, "0.0005");
    for (int row = 1; row <= 26; ++row) {
      if (row != kMethaneRow) Type(form.Fuels, 2, row, "");
    }
    Answer(form.Oxidants.AddButton, "Enriched");
    for (int row = 1; row <= 8; ++row) Type(form.Oxidants, 4, row, "");
    form.OKButton.Click();
  });
  EXPECT_EQ(messages.texts, Texts{"No composition present for normalising oxidant.Enriched"});
  EXPECT_DOUBLE_EQ(GetFuelsCompData_(2, kMethaneRow), 100);
  // The list counts from 0, so this is the entry of column 4.
  const TComposition& emptied = *Workbook().Oxidants[3].object;
  EXPECT_NEAR(emptied[id::kNe], (*IsoAir)[id::kNe], 1e-12) << "the neon of air, which has no row, is no composition";
}

TEST_F(Dialog, WarnsOfEmptyEntriesAndOfFullLists) {
  // These entries get a name and no data, which the dialog must report as it opens.
  SetFuelsName(Arg("NOFUEL"), 2);
  SetOxidantsName(Arg("NoOxidant"), 4);
  SetFactorsName(Arg("NoFactors"), 1);
  Use([this](TFuelsAndOxidants& form) {
    EXPECT_EQ(TakeMessages(),
              (Texts{"No composition given for fuel: NOFUEL", "No composition given for oxidant: NoOxidant",
                     "No separation factor data given for list: NoFactors"}));
    Texts refusals;
    for (ListPage* page : std::initializer_list<ListPage*>{&form.Fuels, &form.Oxidants, &form.Factors}) {
      // Ten entries are more than any of the lists has room for. The refusals by the add button
      // are thrown away, so that the one kept is that of the insert button.
      for (int entry = 1; entry <= 10; ++entry) Answer(page->AddButton, "Entry" + std::to_string(entry));
      TakeMessages();
      Answer(page->InsertButton, "More");
      refusals.push_back(TakeMessages().at(0));
    }
    EXPECT_EQ(refusals, (Texts{"No more space for inserting more user defined fuels.",
                               "No more space for inserting more user defined oxidants.",
                               "No more space for inserting more Separation Factor Lists."}));
    form.CancelButton.Click();
  });
}

TEST_F(Dialog, NamesAreUniqueAndSomeAreProtected) {
  Use([this](TFuelsAndOxidants& form) {
    Answer(form.Fuels.AddButton, "B");
    Type(form.Fuels, 2, kCarbonDioxideRow, "40");
    Answer(form.Fuels.InsertButton, "A");
    // A went in before B, which moved from column 2 to column 3 together with its composition.
    EXPECT_EQ(form.Fuels.Grid.Cell(3, kCarbonDioxideRow), "40");
    // The choice counts from 0 in the rename form: 0 is GroningenGas, 1 is A and 2 is B. Names are
    // compared without regard to case, so b clashes with B.
    const struct {
      const Button& button;
      const char* name;
      int choice;
      const char* warning;
    } kCases[] = {
        {form.Fuels.AddButton, "b", -1, "b does already exist."},
        {form.Fuels.AddButton, "My-Fuel", -1, "My-Fuel can not be used: a name ends at a \"+\" or a \"-\"."},
        {form.Fuels.RenameButton, "Fuel+2", 1, "Fuel+2 can not be used: a name ends at a \"+\" or a \"-\"."},
        {form.Fuels.RenameButton, "X", 0, "The protected fuel name GroningenGas can not be given a new name."},
        {form.Fuels.RenameButton, "groningengas", 1, "New Fuel name groningengas is a protected fuel name."},
        {form.Fuels.RenameButton, "b", 1, "Fuel name b already exists."},
        {form.Fuels.RenameButton, " ", 1, "New fuel name is empty."},
        {form.Factors.RenameButton, "X", -1, "No list is chosen to be renamed."},
        {form.Oxidants.InsertButton, "X", -1, "No oxidant name found in column heading to insert new oxidant."},
        {form.Oxidants.RemoveButton, "", -1, "There is no oxidant to be removed."},
    };
    for (const auto& [button, name, choice, warning] : kCases) {
      Answer(button, name, choice);
      EXPECT_EQ(TakeMessages(), Texts{warning});
    }
    Answer(form.Fuels.RenameButton, "C", 2);
    EXPECT_EQ(form.Fuels.Grid.Cell(3, 0), "C");
    form.Fuels.Selected.Choose(1);
    form.Fuels.RemoveButton.Click();
    EXPECT_EQ(TakeMessages(), Texts{"Selected fuel in combobox can not be deleted."});
    form.OKButton.Click();
  });
  // None of the refused names may have left a trace; the order is that of the columns.
  EXPECT_EQ(NamesOf(Workbook().Fuels), (Texts{"GroningenGas", "A", "C"}));
}

TEST_F(Dialog, KeepsTheEntriesForWhichTheGridHasNoColumn) {
  // Each fuel is named after its index and holds 100 % of the component with that index, so an
  // entry can be recognised after it has moved.
  for (int index = 2; index <= 10; ++index) {
    SetFuelsName(Arg(index), index);
    SetFuelsCompData(100, index, index);
  }
  Use([](TFuelsAndOxidants& form) {
    form.Fuels.AddButton.Click();
    form.Fuels.RemoveButton.Click();
    // Removing fuel 2 moves the later ones down by one, and the former 9 comes into column 8.
    EXPECT_EQ(form.Fuels.Grid.Cell(8, 0), "9");
    form.OKButton.Click();
  });
  EXPECT_EQ(messages.texts, Texts{"No more space for adding more user defined fuels."});
  ASSERT_EQ(GetFuelsCount_(), 9);
  // Entry 9 must hold component 10: the fuel beyond the grid was carried along and not lost on OK.
  for (int index = 2; index <= 9; ++index) EXPECT_EQ(GetFuelsCompData_(index, index + 1), 100) << index;
}

TEST_F(Dialog, WithoutAnAirColumnTheRefreshChangesNothing) {
  Workbook().Oxidants.Delete(0);
  Use([](TFuelsAndOxidants& form) {
    form.RHEdit.Type("10");
    form.RefreshAirButton.Click();
  });
  EXPECT_EQ(messages.texts, Texts{"Air not found in oxidants list"});
  // The typed 10 must not be stored when there is no air to apply it to.
  EXPECT_EQ(GetAirRH_(), 60);
}

TEST_F(Dialog, OpensAndClosesWithoutAWorkbook) {
  KalvorWorkBookClose_(Arg("Book"));
  Use([](TFuelsAndOxidants& form) {
    Answer(form.Fuels.AddButton, "Gas");
    form.OKButton.Click();
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
  });
  // The warning comes twice in the session, and the form still closes with OK.
  EXPECT_EQ(messages.texts, Texts(2, "No active workbook."));
}

#ifndef _WIN32
// No receiver is installed here, unlike in Use, where the same call returns 0.
TEST_F(Dialog, CannotBeShownOffWindows) { EXPECT_EQ(ShowDialog(), -1); }
#endif

}  // namespace
}  // namespace kalvor
