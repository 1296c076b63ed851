#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value that is cheap to copy apart and put together, as styles and fragments need: copies
/// share their arrays and objects until one of them is changed. Reading never fails: a missing
/// member is null, and a value of another type gives the fallback.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  /// Allows comments and trailing commas. Reports a missing or damaged file and gives nothing.
  static std::optional<Json> load(std::string_view file);

  Json();
  explicit Json(bool value);
  explicit Json(float value);
  explicit Json(std::string value);
  explicit Json(Array value);
  explicit Json(Object value);

  /// Whether there is a value, be it false.
  explicit operator bool() const { return m_value.index() != 0; }
  bool isNumber() const { return std::holds_alternative<float>(m_value); }
  bool isText() const { return std::holds_alternative<std::string>(m_value); }
  bool isArray() const { return std::holds_alternative<Shared<Array>>(m_value); }
  bool isObject() const { return std::holds_alternative<Shared<Object>>(m_value); }

  bool flag(bool fallback) const;
  float number(float fallback = 0) const;
  int integer(int fallback = 0) const;
  /// A string, or a number written out.
  std::string text(std::string_view fallback = {}) const;
  const Array& items() const;
  const Object& members() const;

  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;

  /// These turn the value into an object first, if it is none.
  void set(std::string_view key, Json value);
  Json take(std::string_view key);
  /// Sets every member that `other` has.
  void overlay(const Json& other);

 private:
  template <class T>
  using Shared = std::shared_ptr<T>;

  /// Its own, no longer shared with a copy.
  Object& object();

  std::variant<std::monostate, bool, float, std::string, Shared<Array>, Shared<Object>> m_value;
};

struct Json::Member {
  std::string key;
  Json value;
};

// Down here because they need Member to be complete.
inline Json::Json() = default;
inline Json::Json(bool value) : m_value(value) {}
inline Json::Json(float value) : m_value(value) {}
inline Json::Json(std::string value) : m_value(std::move(value)) {}
inline Json::Json(Array value) : m_value(std::make_shared<Array>(std::move(value))) {}
inline Json::Json(Object value) : m_value(std::make_shared<Object>(std::move(value))) {}

}  // namespace engine
