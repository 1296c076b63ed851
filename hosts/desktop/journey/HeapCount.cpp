/*
 * Replaces the global `new` and `delete` so that each block is added to a running total when taken
 * and subtracted when given back. Sizes are asked of the allocator, so no header is stored with a
 * block. In a sanitized build nothing is replaced and both totals stay 0, which `isCounted` tells
 * the caller.
 */
#include "hosts/desktop/journey/HeapCount.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace journey::heap {
namespace {

// Constant initialisation makes the counters ready for allocations by static constructors, before
// `main`.
std::atomic<size_t> s_inUse{0};
std::atomic<size_t> s_peak{0};

}  // namespace

#ifdef SIXFOLD_SANITIZED
bool isCounted() { return false; }
#else
bool isCounted() { return true; }

namespace {

void* counted(void* block) {
  if (!block) return nullptr;
  // `fetch_add` returns the total before the addition, so the size is added again: 100 in use and
  // a block of 24 give 124.
  const size_t now = s_inUse.fetch_add(malloc_usable_size(block), std::memory_order_relaxed) +
                     malloc_usable_size(block);
  size_t peak = s_peak.load(std::memory_order_relaxed);
  // A failed exchange reloads `peak`, so the loop ends as soon as another thread has stored a
  // higher one.
  while (now > peak && !s_peak.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
  }
  return block;
}

void* take(size_t size) {
  // `malloc(0)` may return null, which would look like a failure.
  void* block = counted(std::malloc(size == 0 ? 1 : size));
  if (!block) throw std::bad_alloc();
  return block;
}

void* takeAligned(size_t size, std::align_val_t alignment) {
  void* block = nullptr;
  // `posix_memalign` rejects alignments smaller than a pointer.
  const auto align = std::max(static_cast<size_t>(alignment), sizeof(void*));
  if (posix_memalign(&block, align, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
  return counted(block);
}

void give(void* block) {
  if (!block) return;
  // The size must be read before the block is freed.
  s_inUse.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace
#endif

size_t inUse() { return s_inUse.load(std::memory_order_relaxed); }
size_t peak() { return s_peak.load(std::memory_order_relaxed); }

}  // namespace journey::heap

#ifndef SIXFOLD_SANITIZED
using journey::heap::give;
using journey::heap::take;
using journey::heap::takeAligned;

void* operator new(size_t size) { return take(size); }
void* operator new[](size_t size) { return take(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return take(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void* operator new(size_t size, std::align_val_t alignment) { return takeAligned(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) {
  return takeAligned(size, alignment);
}
// Every form ends in `give`, as `free` accepts blocks from `malloc` and `posix_memalign` alike.
void operator delete(void* block) noexcept { give(block); }
void operator delete[](void* block) noexcept { give(block); }
void operator delete(void* block, size_t) noexcept { give(block); }
void operator delete[](void* block, size_t) noexcept { give(block); }
void operator delete(void* block, std::align_val_t) noexcept { give(block); }
void operator delete[](void* block, std::align_val_t) noexcept { give(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { give(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { give(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { give(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { give(block); }
#endif
