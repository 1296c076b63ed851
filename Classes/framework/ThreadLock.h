#pragma once

#include <mutex>

using ThreadLock = std::mutex;

/// Holds a `ThreadLock` to the end of the scope.
using AutoLock = std::lock_guard<ThreadLock>;
