#include "engine/SharedLibrary.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname)
    // Local, so that the libraries opened after it need not search it.
    : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  if (!m_handle) spdlog::error("cannot open {}: {}", soname, dlerror());
}

void* SharedLibrary::symbol(const char* name) const {
  if (!m_handle) return nullptr;
  void* found = dlsym(m_handle, name);
  if (!found) spdlog::error("{} is missing", name);
  return found;
}

}  // namespace engine
