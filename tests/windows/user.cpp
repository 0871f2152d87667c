/*
 * Plays the user from a thread timer, whose ticks arrive while a modal window runs its message
 * loop. Each tick looks for the window of this thread that is visible and enabled and hands it to
 * the next step. When no step is left, it records the window's caption and label and closes it.
 */
#include "tests/windows/user.h"

#include <array>

#include "platform/text.h"

namespace kalvor {
namespace {

constexpr UINT kPauseMilliseconds = 20;

/// A modal window disables those behind it.
BOOL CALLBACK KeepIfInFront(HWND window, LPARAM front) {
  // TRUE goes on to the next window, FALSE ends the enumeration with the handle stored.
  if (!IsWindowVisible(window) || !IsWindowEnabled(window)) return TRUE;
  *reinterpret_cast<HWND*>(front) = window;
  return FALSE;
}

}  // namespace

std::string WindowText(HWND window) {
  std::array<char16_t, 256> text{};
  GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), text.size());
  return ToUtf8(text.data());
}

std::vector<HWND> Controls(HWND window, const std::string& className, const std::string& text) {
  std::vector<HWND> found;
  // Each search resumes behind the child found last, and null starts at the first.
  for (HWND child = nullptr; (child = FindWindowExA(window, child, className.c_str(), nullptr)) != nullptr;) {
    if (IsWindowVisible(child) && (text.empty() || WindowText(child) == text)) found.push_back(child);
  }
  return found;
}

User::User(std::vector<Step> steps)
    : steps_(std::move(steps)), timer_(SetTimer(nullptr, 0, kPauseMilliseconds, OnIdle)) {
  // A timer callback gets no pointer of ours, so it finds its User here, and one User at a time
  // can be served.
  current_ = this;
}

User::~User() { KillTimer(nullptr, timer_); }

void CALLBACK User::OnIdle(HWND, UINT, UINT_PTR, DWORD) {
  HWND front = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), KeepIfInFront, reinterpret_cast<LPARAM>(&front));
  if (front == nullptr) return;
  // The index moves on before the step runs, so a tick that arrives during the step does not
  // repeat it.
  if (!current_->Finished()) return current_->steps_[current_->next_++](front);
  std::string label;
  for (const HWND control : Controls(front, "Static")) {
    if (label.empty()) label = WindowText(control);
  }
  current_->dismissed.push_back(WindowText(front) + "|" + label);
  PostMessageW(front, WM_CLOSE, 0, 0);
}

}  // namespace kalvor
