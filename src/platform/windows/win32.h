#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text.h"

// Small conveniences over the Windows API.
namespace kalvor::back_end {

inline std::wstring Wide(std::string_view text) {
  const std::u16string wide = ToUtf16(text);
  return {wide.begin(), wide.end()};
}

inline std::string TextOfWindow(HWND window) {
  std::u16string text(GetWindowTextLengthW(window) + 1, u'\0');
  text.resize(GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size())));
  return ToUtf8(text);
}

/// Leaves a window that has this text already alone, and with it the caret of an edit.
inline void UpdateWindowText(HWND window, std::string_view text) {
  if (TextOfWindow(window) != text) SetWindowTextW(window, Wide(text).c_str());
}

/// A font or a bitmap that is deleted with its owner.
struct GdiDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiDeleter>;

}  // namespace kalvor::back_end
