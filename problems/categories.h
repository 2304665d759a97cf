#pragma once
// The 29 categories as the window and the command line both see them.

#include <span>
#include <string_view>

#include "problem_table.h"

namespace hissan {

using Generator = void (*)(ProblemState&);

struct Category {
  std::string_view id;             // short ASCII id for the command line, e.g. "3/2"
  std::string_view button;         // the window's button, e.g. "BitBtn21"
  std::string_view caption;        // e.g. "Ⅲ÷Ⅱ"; empty for the picture buttons
  std::string_view generatorName;  // e.g. "Button19Click"
  Generator generate;
  std::string_view description;    // one line a teacher understands, e.g. "3けた÷2けた"
  std::string_view tooltip;        // a fuller Japanese line for the button's tooltip
};

// All 29, in the order the window lays them out (picture buttons, then the
// upper and lower rows of caption buttons).
std::span<const Category> categories();

// Looks a category up by id, button name or caption; nullptr when none.
const Category* findCategory(std::string_view key);

}  // namespace hissan
