/*
 * Falls back on one static blank frontend, so callers can skip a null check.
 */
#include "Classes/framework/Frontend.h"

namespace {

Frontend* g_installed = nullptr;

}  // namespace

Frontend* Frontend::instance() {
  static Frontend blank;
  return g_installed ? g_installed : &blank;
}

void Frontend::install(Frontend* frontend) { g_installed = frontend; }
