/*
 * Enters objects in a registry as they are constructed and removes them as they are destroyed.
 */
#include "Classes/framework/SingleInstance.h"

#include <algorithm>

// The registry is complete before this constructor returns, so it outlives every static object
// that is listed in it.
SingleInstance::SingleInstance() { SingleInstanceMgr::instance()->regSingleInstance(this); }

SingleInstance::~SingleInstance() { SingleInstanceMgr::instance()->unregSingleInstance(this); }

SingleInstanceMgr* SingleInstanceMgr::instance() {
  static SingleInstanceMgr registry;
  return &registry;
}

void SingleInstanceMgr::regSingleInstance(SingleInstance* object) {
  if (std::ranges::find(m_objects, object) == m_objects.end()) m_objects.push_back(object);
}

void SingleInstanceMgr::unregSingleInstance(SingleInstance* object) {
  std::erase(m_objects, object);
}
