// Shows a `Form` as a modal dialog of plain Win32 controls. The widgets hold the state: a control passes the user's
// action to its widget, and after every action all controls are brought up to date.
#include "platform/windows/win32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <utility>

#include "platform/back_end.h"
#include "platform/form.h"
#include "platform/windows/grid_window.h"

namespace kalvor::back_end {
namespace {

constexpr int kDesignDpi = 96;
constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | DS_MODALFRAME;
/// Above the ids that Windows gives a meaning, such as IDOK.
constexpr int kFirstControlId = 100;
// A combo box counts its open list in the height it is created with, so this replaces the height
// from the widget's bounds.
constexpr int kDropDownHeight = 200;
/// Posted when an edit has lost the focus, so that its handler runs after the focus has arrived elsewhere.
constexpr UINT kEditLeft = WM_APP;

// Ties one window to the widget it shows. A radio group owns several of these, all with the same
// widget: the frame and one button per item.
struct Control {
  HWND window;
  AnyWidget widget;
  /// Which item of a radio group this button is; -1 for every other control.
  int item = -1;
  // Set for a StringGrid alone, and null for the other kinds. It has to outlive `window`, whose
  // messages it handles.
  std::unique_ptr<GridWindow> grid;
};

// Lives for one showing of a form. Build creates the controls, then each action runs through
// Dispatch, which either calls Update or ends the dialog. The windows are gone when ShowModal
// returns, so the font and the grids held here outlive them.
class FormWindow {
 public:
  explicit FormWindow(Form& form) : form_(form) {}

  /// Windows disables the host's active window meanwhile, and gives it the focus back afterwards.
  void ShowModal() {
    // Windows wants the template aligned to a DWORD and reads three more words directly after the
    // header. Zeros there mean no menu, the standard dialog class and no title; the header's
    // control count is 0 because Build adds the controls itself.
    struct alignas(DWORD) {
      DLGTEMPLATE header{kFormStyle, 0, 0, 0, 0, 0, 0};
      WORD noMenuClassOrTitle[3]{};
    } const blank;
    InitCommonControls();
    const INT_PTR outcome = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &blank.header, GetActiveWindow(),
                                                    Procedure, reinterpret_cast<LPARAM>(this));
    // Procedure ends the dialog with -1 when Build throws, and Dispatch ends it with the modal
    // result. Every result other than None must therefore be positive, or a normal close would be
    // reported as a failure here.
    if (outcome <= 0) throw std::runtime_error("No window can be shown");
  }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_INITDIALOG find a null pointer here and get the default
    // treatment.
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
    auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    try {
      return self != nullptr && self->OnMessage(window, message, wParam, lParam);
    } catch (...) {
      // No exception may unwind through Windows. A form that could not be built is given up.
      if (message == WM_INITDIALOG) EndDialog(window, -1);
      return FALSE;
    }
  }

  bool OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_INITDIALOG: return Build(window);
      case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return true;
      case WM_NOTIFY: {
        const auto& notice = *reinterpret_cast<const NMHDR*>(lParam);
        // A tab control reports through WM_NOTIFY instead of WM_COMMAND. The notice is passed on
        // as 0, since the PageControl overload of OnNotice does not look at it.
        if (notice.code == static_cast<UINT>(TCN_SELCHANGE)) OnCommand(static_cast<int>(notice.idFrom), 0);
        return false;
      }
      case kEditLeft: OnEditLeft(*reinterpret_cast<const Edit*>(lParam)); return true;
      default: return false;
    }
  }

  // ---- Building

  /// Returns whether Windows is to choose the control that has the focus first.
  bool Build(HWND window) {
    // Must come first: FitToScreen, AddControl and Update all use window_.
    window_ = window;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    font_.reset(CreateFontIndirectW(&metrics.lfMessageFont));
    SetWindowTextW(window_, Wide(form_.caption).c_str());
    FitToScreen();
    // The controls need client_ from FitToScreen for their scale. The order of the widgets becomes
    // the tab order.
    for (const AnyWidget& widget : form_.Widgets()) std::visit([this](auto* kind) { Create(*kind); }, widget);
    // Read before Update, which takes the request out of the form. With a request Build returns
    // false, so that Windows does not move the focus away from the requested control.
    const bool focusIsOpen = form_.focusRequest == nullptr;
    Update();
    return focusIsOpen;
  }

  /// Scales the form to the screen's resolution, and down again where the screen is too small for it.
  void FitToScreen() {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(GetWindow(window_, GW_OWNER), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcWork;
    RECT frame{};
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, WS_EX_DLGMODALFRAME);
    // Adjusting an empty rectangle leaves just the frame: left and top turn negative, so the
    // differences are the width and height that the borders and the caption add.
    const SIZE border{frame.right - frame.left, frame.bottom - frame.top};
    const SIZE room{screen.right - screen.left - border.cx, screen.bottom - screen.top - border.cy};

    const HDC canvas = GetDC(window_);
    const int dpi = GetDeviceCaps(canvas, LOGPIXELSY);
    ReleaseDC(window_, canvas);
    const Bounds& design = form_.bounds;
    // A design width of 600 at 120 dpi gives 600 * 120 / 96 = 750 pixels; with room for 700 it
    // becomes 700. Width and height are limited separately, so the proportions may change.
    client_ = {std::min<LONG>(MulDiv(design.width, dpi, kDesignDpi), room.cx),
               std::min<LONG>(MulDiv(design.height, dpi, kDesignDpi), room.cy)};

    const SIZE spare{room.cx - client_.cx, room.cy - client_.cy};
    // The spare room is never negative, because client_ was limited to the room. A form that is
    // not centred is moved back by as much as it would stick out: with 300 spare, a left of 500
    // becomes 300.
    const int left = form_.centred ? spare.cx / 2 : std::min<int>(design.left, spare.cx);
    const int top = form_.centred ? spare.cy / 2 : std::min<int>(design.top, spare.cy);
    MoveWindow(window_, screen.left + left, screen.top + top, client_.cx + border.cx, client_.cy + border.cy, FALSE);
  }

  Control& AddControl(AnyWidget widget, const wchar_t* className, DWORD style, Bounds place, DWORD extendedStyle = 0) {
    // Scales by the client area actually obtained, not by the dpi, so a form that was shrunk keeps
    // its layout. If a design width of 600 became 700, a control at 300 lands at 350. The form's
    // width and height must not be 0.
    const auto x = [this](int design) { return MulDiv(design, client_.cx, form_.bounds.width); };
    const auto y = [this](int design) { return MulDiv(design, client_.cy, form_.bounds.height); };
    // The id is the control's coming index in controls_ plus kFirstControlId; OnCommand reverses
    // this, so controls must not be removed or reordered.
    const auto id = reinterpret_cast<HMENU>(kFirstControlId + controls_.size());
    const HWND window = CreateWindowExW(extendedStyle, className, L"", WS_CHILD | style, x(place.left), y(place.top),
                                        x(place.width), y(place.height), window_, id, nullptr, nullptr);
    if (window == nullptr) throw std::runtime_error("A control could not be created");
    SetWindowFont(window, font_.get(), FALSE);
    return controls_.emplace_back(window, widget);
  }

  void Create(Label& label) { AddControl(&label, WC_STATICW, WS_GROUP | SS_NOPREFIX, label.bounds); }

  void Create(GroupBox& box) { AddControl(&box, WC_BUTTONW, WS_GROUP | BS_GROUPBOX, box.bounds); }

  void Create(Button& button) {
    const DWORD kind = button.role == Button::Role::Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    AddControl(&button, WC_BUTTONW, WS_GROUP | WS_TABSTOP | kind, button.bounds);
  }

  void Create(Edit& edit) {
    AddControl(&edit, WC_EDITW, WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL, edit.bounds, WS_EX_CLIENTEDGE);
  }

  // Stacks one button per item inside the frame. A group at left 10, top 20 and 200 wide puts its
  // first button at left 24, top 42, 172 wide, and the second at top 66. The frame's height is not
  // checked against the number of items.
  void Create(RadioGroup& group) {
    constexpr int kInset = 14;
    constexpr int kCaptionHeight = 22;
    constexpr int kItemHeight = 24;
    AddControl(&group, WC_BUTTONW, WS_GROUP | BS_GROUPBOX, group.bounds);
    Bounds place{group.bounds.left + kInset, group.bounds.top + kCaptionHeight, group.bounds.width - 2 * kInset,
                 kItemHeight};
    for (int item = 0; item < std::ssize(group.items); ++item, place.top += kItemHeight) {
      // WS_GROUP on the first button starts a set in which Windows unchecks the others. The next
      // widget ends the set, as each Create gives its first control WS_GROUP.
      AddControl(&group, WC_BUTTONW, BS_AUTORADIOBUTTON | (item == 0 ? WS_GROUP : 0), place).item = item;
    }
  }

  void Create(ComboBox& combo) {
    Bounds place = combo.bounds;
    place.height = kDropDownHeight;
    AddControl(&combo, WC_COMBOBOXW, WS_GROUP | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, place);
  }

  void Create(PageControl& pages) {
    const HWND tabs = AddControl(&pages, WC_TABCONTROLW, WS_GROUP | WS_TABSTOP, pages.bounds).window;
    for (int page = 0; page < std::ssize(pages.items); ++page) {
      std::wstring caption = Wide(pages.items[page]);
      TCITEMW tab{};
      tab.mask = TCIF_TEXT;
      tab.pszText = caption.data();
      SendMessageW(tabs, TCM_INSERTITEMW, page, reinterpret_cast<LPARAM>(&tab));
    }
  }

  void Create(StringGrid& grid) {
    Control& control = AddControl(&grid, WC_STATICW, WS_GROUP | WS_TABSTOP | WS_CLIPCHILDREN | SS_NOTIFY, grid.bounds,
                                  WS_EX_CLIENTEDGE);
    control.grid = std::make_unique<GridWindow>(control.window, grid, font_.get(),
                                                [this](const Event& action) { Dispatch(action); });
  }

  // ---- From the user to the widgets

  void Dispatch(const Event& action) {
    // Drops the echo of Update, and also whatever controls still report once a handler has set a
    // result and the form is closing.
    if (updating_ || form_.modalResult != ModalResult::None) return;
    RunHandler(action);
    if (form_.modalResult == ModalResult::None) return Update();
    EndDialog(window_, static_cast<INT_PTR>(form_.modalResult));
  }

  void OnCommand(int id, int notice) {
    // The dialog manager sends these ids for Enter, Escape and the close box. No control has them,
    // as control ids start at 100.
    if (id == IDOK || id == IDCANCEL) {
      return Dispatch([&] { form_.ClickButton(id == IDOK ? Button::Role::Default : Button::Role::Cancel); });
    }
    // The upper limit also drops what a control sends during its own creation, before AddControl
    // has stored it.
    if (id < kFirstControlId || id - kFirstControlId >= std::ssize(controls_)) return;
    const Control& control = controls_[id - kFirstControlId];
    std::visit([&](auto* widget) { OnNotice(control, *widget, notice); }, control.widget);
  }

  // Catches labels, group boxes and grids, which have no overload of their own. A grid reports its
  // actions through the dispatcher given to its GridWindow.
  void OnNotice(const Control& /*control*/, Widget& /*passive*/, int /*notice*/) {}

  void OnNotice(const Control& /*control*/, Button& button, int notice) {
    if (notice == BN_CLICKED) Dispatch([&] { button.Click(); });
  }

  void OnNotice(const Control& control, Edit& edit, int notice) {
    // The text is read inside the action, so the echo of Update is dropped before the window is
    // asked for anything.
    if (notice == EN_CHANGE) Dispatch([&] { edit.Type(TextOfWindow(control.window)); });
    // This posts without passing through Dispatch, so it needs its own test of updating_;
    // otherwise a focus moved by Update would count as the user leaving the edit.
    if (notice == EN_KILLFOCUS && !updating_) PostMessageW(window_, kEditLeft, 0, reinterpret_cast<LPARAM>(&edit));
  }

  void OnNotice(const Control& control, RadioGroup& group, int notice) {
    // The frame has item -1, which Choose ignores.
    if (notice == BN_CLICKED) Dispatch([&] { group.Choose(control.item); });
  }

  void OnNotice(const Control& control, ComboBox& combo, int notice) {
    if (notice == CBN_SELCHANGE) Dispatch([&] { combo.Choose(ComboBox_GetCurSel(control.window)); });
  }

  void OnNotice(const Control& control, PageControl& pages, int /*notice*/) {
    Dispatch([&] { pages.Choose(TabCtrl_GetCurSel(control.window)); });
  }

  /// An edit is not left when the user turns to another window, or is about to cancel.
  void OnEditLeft(const Edit& edit) {
    // The message was posted, so GetFocus now names the control that received the focus. It gives
    // null while another program has it, and then nothing is found.
    const auto next = std::ranges::find(controls_, GetFocus(), &Control::window);
    // The focus may also have come back to the same edit by now, which is no leaving either.
    if (next == controls_.end() || &Common(next->widget) == &edit) return;
    const auto* button = std::get_if<Button*>(&next->widget);
    if (button == nullptr || (*button)->role != Button::Role::Cancel) Dispatch([&] { edit.Leave(); });
  }

  // ---- From the widgets to the screen

  void Update() {
    updating_ = true;
    // Remembered before the loop, which may hide or disable the very control that has the focus.
    const HWND focus = GetFocus();
    for (Control& control : controls_) {
      const Widget& widget = Common(control.widget);
      std::visit([&](const auto* kind) { Mirror(control, *kind); }, control.widget);
      EnableWindow(control.window, widget.enabled);
      ShowWindow(control.window, form_.Shows(widget) ? SW_SHOWNA : SW_HIDE);
    }
    // IsWindowVisible also looks at the parents, so during Build, with the dialog still hidden,
    // every control would seem unable to hold the focus. The test of window_ excludes that case.
    // IsChild includes deeper descendants, such as a grid's editor.
    const bool focusLost = IsChild(window_, focus) && IsWindowVisible(window_) && !CanHaveFocus(focus);
    if (focusLost) MoveFocus(GetNextDlgTabItem(window_, nullptr, FALSE));
    // Each request is used up here, even if its widget is hidden. It comes after the rescue of a
    // lost focus, so the form's wish has the last word.
    const Widget* requested = std::exchange(form_.focusRequest, nullptr);
    for (const Control& control : controls_) {
      if (&Common(control.widget) == requested && form_.Shows(*requested)) MoveFocus(control.window);
    }
    updating_ = false;
  }

  static bool CanHaveFocus(HWND control) { return IsWindowVisible(control) && IsWindowEnabled(control); }

  // Unlike a bare SetFocus, this message lets the dialog manager keep the default button's border
  // in step.
  void MoveFocus(HWND control) const { SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE); }

  static void Mirror(Control& control, const Widget& widget) { UpdateWindowText(control.window, widget.text); }

  static void Mirror(Control& control, const RadioGroup& group) {
    UpdateWindowText(control.window, control.item < 0 ? group.text : group.items[control.item]);
    if (control.item >= 0) Button_SetCheck(control.window, control.item == group.itemIndex);
  }

  static void Mirror(Control& control, const ComboBox& combo) {
    // Refilling an open list would pull the entries away from under the user, so it waits for an
    // Update that finds the list closed.
    if (ComboBox_GetDroppedState(control.window)) return;
    ComboBox_ResetContent(control.window);
    for (const std::string& item : combo.items) {
      SendMessageW(control.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
    }
    // An index of -1 clears the selection.
    ComboBox_SetCurSel(control.window, combo.itemIndex);
  }

  static void Mirror(Control& control, const PageControl& pages) { TabCtrl_SetCurSel(control.window, pages.itemIndex); }

  static void Mirror(Control& control, const StringGrid& /*grid*/) { control.grid->Update(); }

  Form& form_;
  HWND window_ = nullptr;
  SIZE client_{};
  GdiObject<HFONT> font_;
  // A deque keeps references to its elements valid while it grows at the end, and AddControl
  // returns such references.
  std::deque<Control> controls_;
  /// While it is set, what the controls report is the echo of `Update`, not the user.
  bool updating_ = false;
};

}  // namespace

// Returns after the dialog has closed, with the outcome in the form's modalResult, and throws if
// the window could not be built.
void ShowModalForm(Form& form) { FormWindow(form).ShowModal(); }

}  // namespace kalvor::back_end
