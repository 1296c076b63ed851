#pragma once

#include <string>

/// What a picture of a rune stone carries about the stone of the bag it stands for, so that a
/// screen can read back which stone was touched.
class RuneStone {
 public:
  int getIndexInBag() const { return m_indexInBag; }
  void setIndexInBag(int index) { m_indexInBag = index; }
  bool isEntered() const { return m_entered; }
  void setEntered(bool entered) { m_entered = entered; }
  int getLevel() const { return m_level; }
  void setLevel(int level) { m_level = level; }
  int getType() const { return m_type; }
  void setType(int type) { m_type = type; }
  int getTime() const { return m_time; }
  void setTime(int time) { m_time = time; }
  /// Only the name: the picture stays as it is.
  const std::string& getIcon() const { return m_icon; }
  void setIcon(std::string icon) { m_icon = std::move(icon); }
  int getConsumeType() const { return m_consumeType; }
  void setConsumeType(int type) { m_consumeType = type; }
  int getConsumeCount() const { return m_consumeCount; }
  void setConsumeCount(int count) { m_consumeCount = count; }
  const std::string& getDescription() const { return m_description; }
  void setDescription(std::string description) { m_description = std::move(description); }

 private:
  int m_indexInBag = 0;
  bool m_entered = false;
  int m_level = 0;
  int m_type = 0;
  int m_time = 0;
  std::string m_icon;
  int m_consumeType = 0;
  int m_consumeCount = 0;
  std::string m_description;
};
