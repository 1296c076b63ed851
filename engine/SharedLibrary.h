#pragma once

namespace engine {

/// A system library that is opened where it is first needed rather than as the program starts, so
/// that showing the first screen does not wait for what only later screens use. It is never closed:
/// its threads may run until the end.
class SharedLibrary {
 public:
  /// Takes the name that the system's loader knows, such as "libcurl.so.4". Logs once why it cannot
  /// be opened.
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;

  bool isOpen() const { return m_handle != nullptr; }

  /// The function of that name, null when it is missing.
  template <typename Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(symbol(name));
  }

 private:
  void* symbol(const char* name) const;

  void* m_handle;
};

}  // namespace engine
