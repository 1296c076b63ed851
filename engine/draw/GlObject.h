#pragma once

namespace engine {

/// Owns the name of an OpenGL texture, program or buffer for as long as its context lasts.
class GlObject {
 public:
  using Release = void (*)(unsigned name);

  /// The context is gone, and with it every object.
  static void abandonAll() { ++s_context; }

  GlObject() = default;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { reset(0, nullptr); }

  /// 0 when there is no object in the present context.
  unsigned name() const { return m_context == s_context ? m_name : 0; }

  void reset(unsigned newName, Release release) {
    if (name() != 0) m_release(m_name);
    m_name = newName;
    m_release = release;
    m_context = s_context;
  }

 private:
  static inline int s_context = 0;

  unsigned m_name = 0;
  Release m_release = nullptr;
  int m_context = 0;
};

}  // namespace engine
