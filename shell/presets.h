#pragma once
// What the window and the command line share about a run: the grid presets
// of the window's list and the title a run is printed under.

#include <array>
#include <string>
#include <string_view>

#include "problems/categories.h"

namespace hissan {

struct GridPreset {
  const char* caption;  // as the window lists it
  int rows;
  int columns;
};

// The window's list in its order; its last item "その他" stands for any
// other grid and is not one of these.
inline constexpr std::array<GridPreset, 13> kGridPresets{{{"  ６題", 3, 2},
                                                          {"１０題", 5, 2},
                                                          {"１２題", 3, 4},
                                                          {"１５題", 5, 3},
                                                          {"２０題", 4, 5},
                                                          {"２４題", 6, 4},
                                                          {"３０題", 6, 5},
                                                          {"３５題", 7, 5},
                                                          {"４０題", 8, 5},
                                                          {"５０題", 10, 5},
                                                          {"６０題", 10, 6},
                                                          {"７０題", 10, 7},
                                                          {"８０題", 10, 8}}};

// The print job's name: the program and what is printed.
inline std::string runTitle(std::string_view what) { return "hissan " + std::string(what); }

// A category goes by its caption, or by its id when it has none (the
// picture buttons).
inline std::string runTitle(const Category& category) {
  return runTitle(category.caption.empty() ? category.id : category.caption);
}

}  // namespace hissan
