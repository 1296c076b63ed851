#pragma once

namespace qo {

/// The base of objects that have an identity and must not be copied.
class NonCopyable {
 public:
  NonCopyable(const NonCopyable&) = delete;
  NonCopyable& operator=(const NonCopyable&) = delete;
  virtual ~NonCopyable() = default;

 protected:
  NonCopyable() = default;
};

}  // namespace qo
