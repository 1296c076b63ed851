#pragma once

#include <vector>

/// An object that is listed in `SingleInstanceMgr` for as long as it lives.
class SingleInstance {
 public:
  virtual ~SingleInstance();

 protected:
  SingleInstance();
};

/// The registry of the living `SingleInstance`s, in the order of their construction.
class SingleInstanceMgr {
 public:
  static SingleInstanceMgr* instance();

  void regSingleInstance(SingleInstance* object);
  void unregSingleInstance(SingleInstance* object);

  /// Every registered object that is a `T`.
  template <typename T>
  std::vector<T*> getInstance() const {
    std::vector<T*> found;
    for (SingleInstance* object : m_objects) {
      if (auto* match = dynamic_cast<T*>(object)) found.push_back(match);
    }
    return found;
  }

 private:
  std::vector<SingleInstance*> m_objects;
};
