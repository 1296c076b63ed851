#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/art/Clause.h"
#include "tools/art/Palette.h"

namespace art {

/// One thing to make, with its family, macros and colours spelled out.
struct Entry {
  /// "file:line".
  std::string place;
  /// The kind, the path and what the kind asks for.
  Clause head;
  /// The layers of a picture, or the voices of a sound.
  std::vector<Clause> body;
};

/// Reads the language of docs/pictures.md. Colours and macros are shared by all files.
class Manifest {
 public:
  /// Mistakes are added to `problems`, as "file:line: what", and cost only their own line.
  explicit Manifest(std::vector<std::string>& problems) : m_problems(problems) {}

  void read(std::string_view fileName, std::string_view text);
  /// The entries of all the files read.
  std::vector<Entry> entries() const;

 private:
  /// Words keep their quotes until they go into a clause, so that "do" or "|" can be a caption.
  using Words = std::vector<std::string>;

  struct Line {
    std::string place;
    Words words;
  };
  struct Macro {
    /// Its name and required parameters as words, the others as options with their defaults.
    Clause signature;
    Words body;
  };

  void attempt(const std::string& place, const std::function<void()>& work) const;
  void add(const std::string& place, const Words& words);
  void addFamily(const std::string& place, const Words& words);
  void addMacro(const Words& words);
  Entry toEntry(const Line& line) const;
  std::vector<Clause> toLayers(std::span<const std::string> words, int depth) const;
  Clause withColours(Clause clause) const;
  Clause call(const Macro& macro, Clause layer, int depth) const;

  std::vector<std::string>& m_problems;
  std::vector<Line> m_lines;
  std::map<std::string, Macro> m_macros;
  Palette m_palette;
};

}  // namespace art
