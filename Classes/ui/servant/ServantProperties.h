/*
 * Holds a loose set of values about one servant. Each setter replaces one field and nothing else:
 * no value is checked and none is derived from another, so a new level leaves attack and life as
 * they were. An object that is reused keeps old values in the fields that are not set again.
 */
#pragma once

#include <string>
#include <vector>

/// What a picture or a cell remembers of the servant it shows.
class ServantProperties {
 public:
  void setIndexInBag(int indexInBag) { m_indexInBag = indexInBag; }
  int getIndexInBag() const { return m_indexInBag; }
  void setEntered(bool entered) { m_entered = entered; }
  bool isEntered() const { return m_entered; }
  void setAltered(bool altered) { m_altered = altered; }
  bool isAltered() const { return m_altered; }
  void setStart(bool start) { m_start = start; }
  bool isStart() const { return m_start; }
  void setLevel(int level) { m_level = level; }
  int getLevel() const { return m_level; }
  void setAttack(int attack) { m_attack = attack; }
  int getAttack() const { return m_attack; }
  void setDef(int def) { m_def = def; }
  int getDef() const { return m_def; }
  void setLife(int life) { m_life = life; }
  int getLife() const { return m_life; }
  void setTone(int tone) { m_tone = tone; }
  int getTone() const { return m_tone; }
  void setStone(int stone) { m_stone = stone; }
  int getStone() const { return m_stone; }
  void setJob(int job) { m_job = job; }
  int getJob() const { return m_job; }
  void setTime(int time) { m_time = time; }
  int getTime() const { return m_time; }
  // Strings and vectors are taken by value and moved in, so a caller that passes a temporary pays
  // for no copy, and one that passes a variable keeps its own.
  void setName(std::string name) { m_name = std::move(name); }
  // The getters of strings and vectors refer to the member itself: the next call of the setter
  // changes what the reference shows, and it must not outlive this object.
  const std::string& getName() const { return m_name; }
  void setHistory(std::string history) { m_history = std::move(history); }
  const std::string& getHistory() const { return m_history; }
  void setModel(std::string model) { m_model = std::move(model); }
  const std::string& getModel() const { return m_model; }
  void setYinXiao(std::string soundEffect) { m_soundEffect = std::move(soundEffect); }
  const std::string& getYinXiao() const { return m_soundEffect; }
  void setProperty(std::vector<char> property) { m_property = std::move(property); }
  const std::vector<char>& getProperty() const { return m_property; }
  void setSkills(std::vector<int> skills) { m_skills = std::move(skills); }
  const std::vector<int>& getSkills() const { return m_skills; }

 private:
  int m_indexInBag = -1;
  bool m_entered = false;
  bool m_altered = false;
  bool m_start = false;
  int m_level = 0;
  int m_attack = 0;
  int m_def = 0;
  int m_life = 0;
  int m_tone = 0;
  int m_stone = 0;
  int m_job = 0;
  int m_time = 0;
  std::string m_name;
  std::string m_history;
  std::string m_model;
  std::string m_soundEffect;
  std::vector<char> m_property;
  std::vector<int> m_skills;
};
