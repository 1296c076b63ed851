#pragma once

#include <memory>

namespace engine {

template <auto release>
struct ReleaseWith {
  void operator()(auto* handle) const { release(handle); }
};

/// Owns a handle of a C library: `Owned<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace engine
