#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/layout/Layouts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ProgressBar.h"

/// A tree of widgets from a layout file, reached by name. A name that the file lacks is reported
/// and stood in for, so every lookup gives a widget.
///
/// A `Layout` keeps its widgets alive. So a handler on one of them must capture the widgets that it
/// needs, never the `Layout` itself.
class Layout {
 public:
  /// A root without a name of its own is named after the file: "tiplayer.json".
  static Layout load(std::string_view file);

  Layout() = default;

  explicit operator bool() const { return m_root != nullptr; }
  engine::Widget& root() const { return *m_root; }

  /// The part under that name, for names that occur once in each of several parts.
  Layout within(std::string_view name) const { return {get(name), m_file}; }
  /// A copy without parent or handlers: cheaper than loading a row or a cell again.
  Layout clone() const { return {*m_root->clone(), m_file}; }

  template <class T = engine::Widget>
  T& get(std::string_view name) const {
    return engine::Layouts::require<T>(*m_root, m_file, name);
  }
  engine::Label& label(std::string_view name) const { return get<engine::Label>(name); }
  engine::ImageView& image(std::string_view name) const { return get<engine::ImageView>(name); }
  engine::Button& button(std::string_view name) const { return get<engine::Button>(name); }
  engine::ProgressBar& bar(std::string_view name) const { return get<engine::ProgressBar>(name); }
  engine::ListView& list(std::string_view name) const { return get<engine::ListView>(name); }

  /// The text of a label or the title of a button.
  void setText(std::string_view name, std::string_view text) const;
  void setText(std::string_view name, std::integral auto number) const {
    setText(name, std::to_string(number));
  }
  void setImage(std::string_view name, std::string_view file) const { image(name).load(file); }
  void setVisible(std::string_view name, bool visible) const;
  void setEnabled(std::string_view name, bool enabled) const { get(name).setEnabled(enabled); }

  void onTap(std::string_view name, std::function<void()> handler) const;

  void playAnimation(std::string_view animation) const;

 private:
  Layout(engine::Widget& root, std::string_view file) : m_root(&root), m_file(file) {}

  engine::Ref<engine::Widget> m_root;
  std::string m_file;
};
