/*
 * Keeps paid orders in an XML file as pairs of id and description. No copy stays in memory: each
 * public method takes the lock, reads the whole file and, if it changes something, writes the
 * whole file back. Holding the lock from the read to the write keeps two threads from starting at
 * the same old content and losing one change.
 */
#include "Classes/device/PaidOrders.h"

#include <charconv>
#include <mutex>
#include <optional>

#include "Classes/device/XmlMap.h"
#include "Classes/framework/Log.h"
#include "engine/Files.h"
#include "platform/AtomicFile.h"
#include "platform/DiskFile.h"

namespace {

/// Between the channel's thread, which keeps an order, and the game's, which forgets it.
std::mutex& fileLock() {
  static std::mutex lock;
  return lock;
}

std::string path() { return engine::Files::writablePath() + std::string(PaidOrders::kFileName); }

XmlMap::Values read() { return XmlMap::parse(readDiskFile(path()).value_or("")); }

bool write(const XmlMap::Values& orders) {
  if (AtomicFile::replace(path(), XmlMap::print(orders), AtomicFile::Readers::OwnerOnly)) {
    return true;
  }
  Log::error("{} could not be written.", path());
  return false;
}

/// "amount,pay way,name of the pay way": the name goes last, since it may hold a comma.
std::string describe(const PaidOrders::Order& order) {
  return std::to_string(order.amount) + ',' + std::to_string(order.payWayId) + ',' +
         order.payWayName;
}

// Takes one number and the comma after it off the front of the text: 600,12,Card gives 600 and
// leaves 12,Card. A number that overflows int or has no comma behind it is refused, and the text
// stays as it was.
bool takeNumber(std::string_view& text, int& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data() + text.size() || *end != ',') return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
  return true;
}

std::optional<PaidOrders::Order> orderOf(const std::string& id, std::string_view description) {
  PaidOrders::Order order{.id = id};
  if (!takeNumber(description, order.amount) || !takeNumber(description, order.payWayId)) {
    return std::nullopt;
  }
  order.payWayName = description;
  return order;
}

}  // namespace

bool PaidOrders::keep(const Order& order) {
  const std::lock_guard guard(fileLock());
  XmlMap::Values orders = read();
  // A second order with the same id replaces the first.
  orders[order.id] = describe(order);
  return write(orders);
}

void PaidOrders::forget(std::string_view orderId) {
  const std::lock_guard guard(fileLock());
  XmlMap::Values orders = read();
  const auto found = orders.find(orderId);
  if (found == orders.end()) return;
  orders.erase(found);
  write(orders);
}

std::vector<PaidOrders::Order> PaidOrders::all() {
  const std::lock_guard guard(fileLock());
  std::vector<Order> orders;
  for (const auto& [id, description] : read()) {
    // An entry whose description cannot be read is left out of the result but stays in the file.
    if (auto order = orderOf(id, description)) orders.push_back(std::move(*order));
  }
  return orders;
}
