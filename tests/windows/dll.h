#pragma once

#include <windows.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "kalvor/kalvor.h"

namespace kalvor {

/// The folder of the test program, where the build also puts Kalvor.dll and Kalvor.bas.
inline std::filesystem::path BuildFolder() {
  wchar_t program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  return std::filesystem::path(program).parent_path();
}

/// The real Kalvor.dll, loaded for as long as this object lives.
class Dll {
 public:
  Dll() : module_(LoadLibraryW(L"Kalvor.dll")) {
    if (module_ == nullptr) throw std::runtime_error("Kalvor.dll does not load");
  }
  Dll(const Dll&) = delete;
  Dll& operator=(const Dll&) = delete;
  ~Dll() { FreeLibrary(module_); }

  /// What lies at an offset from the start of the loaded image.
  template <class T>
  const T* At(DWORD offset) const {
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module_) + offset);
  }

  /// The image's table of imports or of exports.
  template <class T>
  const T* Table(int entry) const {
    const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
    return At<T>(headers->OptionalHeader.DataDirectory[entry].VirtualAddress);
  }

  void* Address(const std::string& name) const {
    const FARPROC address = GetProcAddress(module_, name.c_str());
    if (address == nullptr) throw std::runtime_error("Kalvor.dll does not export " + name);
    return reinterpret_cast<void*>(address);
  }

 private:
  HMODULE module_;
};

}  // namespace kalvor

/// An export of the DLL, found by its undecorated name and typed by its declaration.
#define DLL_EXPORT(dll, name) reinterpret_cast<decltype(&::name)>((dll).Address(#name))
