// The table of the 29 categories as the window and the command line see it.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "problems/categories.h"
#include "problems/generators.h"

namespace hissan {
namespace {

struct Expected {
  std::string_view button;
  std::string_view caption;
  std::string_view generatorName;
  Generator generate;
};

// In the window's order: picture buttons, then the upper and lower caption rows.
const Expected kWindowOrder[] = {
    {"BitBtn18", "", "Button15Click", Button15Click}, {"BitBtn2", "", "Button16Click", Button16Click},
    {"BitBtn3", "", "Button2Click", Button2Click},    {"BitBtn5", "", "Button5Click", Button5Click},
    {"BitBtn6", "", "Button6Click", Button6Click},    {"BitBtn7", "", "Button17Click", Button17Click},
    {"BitBtn8", "", "Button7Click", Button7Click},    {"BitBtn12", "", "Button8Click", Button8Click},
    {"BitBtn13", "", "Button9Click", Button9Click},   {"BitBtn14", "", "Button18Click", Button18Click},
    {"BitBtn15", "", "Button10Click", Button10Click}, {"BitBtn16", "", "Button11Click", Button11Click},
    {"BitBtn17", "", "Button12Click", Button12Click}, {"BitBtn20", "", "Button13Click", Button13Click},
    {"BitBtn10", "", "Button14Click", Button14Click},
    {"BitBtn33", "＊÷Ⅰ", "Button31Click", Button31Click}, {"BitBtn26", "Ⅳ÷Ⅰ", "Button24Click", Button24Click},
    {"BitBtn27", "Ⅴ÷Ⅰ", "Button25Click", Button25Click}, {"BitBtn28", "Ⅵ÷Ⅰ", "Button26Click", Button26Click},
    {"BitBtn35", "Ⅲ÷Ⅲ", "Button33Click", Button33Click}, {"BitBtn23", "Ⅳ÷Ⅲ", "Button21Click", Button21Click},
    {"BitBtn24", "Ⅴ÷Ⅲ", "Button22Click", Button22Click},
    {"BitBtn32", "＊÷＊", "Button30Click", Button30Click}, {"BitBtn34", "Ⅱ÷Ⅱ", "Button32Click", Button32Click},
    {"BitBtn21", "Ⅲ÷Ⅱ", "Button19Click", Button19Click}, {"BitBtn22", "Ⅳ÷Ⅱ", "Button20Click", Button20Click},
    {"BitBtn30", "Ⅴ÷Ⅱ", "Button28Click", Button28Click}, {"BitBtn31", "Ⅴ÷Ⅳ", "Button29Click", Button29Click},
    {"BitBtn25", "Ⅵ÷Ⅳ", "Button23Click", Button23Click},
};

bool isPrintableAscii(std::string_view s) {
  for (const char ch : s) {
    if (ch < 0x21 || ch > 0x7e) return false;
  }
  return !s.empty();
}

TEST(Categories, ListAllTwentyNineInWindowOrder) {
  const auto all = categories();
  ASSERT_EQ(all.size(), std::size(kWindowOrder));
  for (std::size_t k = 0; k < all.size(); ++k) {
    const Category& c = all[k];
    const Expected& e = kWindowOrder[k];
    EXPECT_EQ(c.button, e.button) << k;
    EXPECT_EQ(c.caption, e.caption) << c.button;
    EXPECT_EQ(c.generatorName, e.generatorName) << c.button;
    EXPECT_EQ(c.generate, e.generate) << c.button;
    EXPECT_TRUE(isPrintableAscii(c.id)) << c.button;
    EXPECT_FALSE(c.description.empty()) << c.button;
    EXPECT_GT(c.tooltip.size(), c.description.size()) << c.button << ": the tooltip says more";
  }
}

TEST(Categories, CaptionButtonIdsReadAsDividendSlashDivisor) {
  const std::pair<std::string_view, std::string_view> idOf[] = {
      {"＊÷Ⅰ", "*/1"}, {"Ⅳ÷Ⅰ", "4/1"}, {"Ⅲ÷Ⅱ", "3/2"}, {"Ⅱ÷Ⅱ", "2/2"}, {"Ⅵ÷Ⅳ", "6/4"}, {"＊÷＊", "*/*"}};
  for (const auto& [caption, id] : idOf) {
    const Category* c = findCategory(caption);
    ASSERT_NE(c, nullptr) << caption;
    EXPECT_EQ(c->id, id);
  }
}

TEST(Categories, FindByIdButtonOrCaptionExactlyAndNothingElse) {
  std::set<std::string_view> keys;
  for (const Category& c : categories()) {
    for (const std::string_view key : {c.id, c.button, c.caption}) {
      if (key.empty()) continue;
      EXPECT_TRUE(keys.insert(key).second) << "key used twice: " << key;
      EXPECT_EQ(findCategory(key), &c) << key;
    }
  }
  for (const std::string_view miss : {"", "bitbtn21", "BitBtn1", "3/2 ", "Ⅲ÷", "Button19Click", "3÷2"}) {
    EXPECT_EQ(findCategory(miss), nullptr) << miss;
  }
}

}  // namespace
}  // namespace hissan
