#pragma once

#include <memory>

#include "sandbox/world/Context.h"

namespace sandbox {

/// A client's connection, as the services see it.
class Link {
 public:
  virtual ~Link() = default;

  /// Does nothing once the link is closed.
  virtual void send(const Message& message) = 0;
  /// Closes the link after what was sent has gone out.
  virtual void close() = 0;
  virtual bool isOpen() const = 0;
};

using LinkPtr = std::shared_ptr<Link>;

/// The reasons of `SCLoginFailed`.
enum LoginFailure { kWrongPassword = 2, kLoggedInElsewhere = 3, kNameRegistered = 4, kBusy = 5 };

}  // namespace sandbox
