#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace kalvor {

std::string WindowText(HWND window);

/// The visible controls of a window that are of a class and, when one is given, show a text.
std::vector<HWND> Controls(HWND window, const std::string& className, const std::string& text = {});

/// Stands in for the user while the DLL shows modal windows: whenever the window in front is idle, does the next step
/// on it. A step posts its input, as a user's would arrive. Once the steps are used up, every window is dismissed.
class User {
 public:
  using Step = std::function<void(HWND front)>;

  explicit User(std::vector<Step> steps = {});
  User(const User&) = delete;
  User& operator=(const User&) = delete;
  ~User();

  bool Finished() const { return next_ == steps_.size(); }

  /// The caption and the first label of each window that was dismissed.
  std::vector<std::string> dismissed;

 private:
  static void CALLBACK OnIdle(HWND, UINT, UINT_PTR, DWORD);
  static inline User* current_ = nullptr;

  std::vector<Step> steps_;
  size_t next_ = 0;
  UINT_PTR timer_;
};

}  // namespace kalvor
