#pragma once

/// The result of a module's life-cycle step or of a message handler.
class ErrorCode {
 public:
  static const ErrorCode kSuccess;
  /// Failure, or nothing to report.
  static const ErrorCode kFailure;

  constexpr explicit ErrorCode(int code) : m_code(code) {}

  constexpr int getCode() const { return m_code; }
  constexpr bool operator==(const ErrorCode&) const = default;

 private:
  int m_code;
};

inline constexpr ErrorCode ErrorCode::kSuccess{0};
inline constexpr ErrorCode ErrorCode::kFailure{-1};
