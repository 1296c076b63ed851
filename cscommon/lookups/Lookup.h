#pragma once

/// The base of the derived lookups, each of which has one instance.
///
/// One that keeps an index builds it in its own `initialize()`, which its constructor calls: from
/// the tables as they are on first use, so it must not be used before they are loaded. One that
/// keeps nothing has static operations.
template <class Derived>
class Lookup {
 public:
  static Derived* instance() {
    static Derived lookup;
    return &lookup;
  }

  bool initialize() { return true; }
};
