// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/history.h"
#include "printing/run_code.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace hissan {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder under /tmp and loses it afterwards, so no test sees another's
// history file.
class History : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/hissan-history-XXXXXX";
    // mkdtemp replaces the XXXXXX in the pattern in place, so after the call the pattern holds the
    // folder's name. The ASSERT ends the test if no folder can be made.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The default name nests two folders that do not exist yet, so the tests see the store create
  // them.
  std::string file(const std::string& name = "state/hissan/history") const { return folder_ + "/" + name; }

  // Reads the whole file; a missing file reads as an empty string.
  static std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Makes the parent folders first, so a test can plant a file before any store has touched the
  // path.
  static void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
  }

  std::string folder_;
};

// The time is derived from the seed, so records differ: seed 5 gives 1800000005, the time in the
// literal line of the draw test.
RunRecord press(std::uint64_t seed, std::string category = "3/2") {
  RunRecord r;
  r.time = 1'800'000'000 + static_cast<std::int64_t>(seed);
  r.category = std::move(category);
  r.seed = seed;
  r.sheets = 30;
  r.rows = 4;
  r.columns = 5;
  r.key = true;
  r.paper = "B5";
  return r;
}

// A run from a problems file has an empty category. The refusal test below rejects a line that
// names both a category and a file.
RunRecord fileRun(std::string name) {
  RunRecord r = press(9, "");
  r.problemsFile = std::move(name);
  return r;
}

TEST(HistoryLine, ReadsBackWhatItWrites) {
  // Covers the largest seed, 1000 sheets, 12 rows, 15 columns, mixed option flags and an empty
  // paper name.
  RunRecord odd = press(~std::uint64_t{0}, "3/2-2q-k9");
  odd.options = {false, true, false, true};
  odd.keyGuesses = true;
  odd.paper.clear();
  odd.codeOnPages = true;
  odd.sheets = 1000;
  odd.rows = 12;
  odd.columns = 15;
  // The file names hold a tab, a backslash and a newline. Each must be escaped, because a record
  // is one tab-separated line.
  for (const RunRecord& r : {press(0), odd, fileRun("a\tb\\c\nd.csv"), fileRun("-")}) {
    const std::string line = historyLine(r);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const std::optional<RunRecord> back = parseHistoryLine(line);
    ASSERT_TRUE(back.has_value()) << line;
    EXPECT_TRUE(*back == r) << line;
  }
}

TEST(HistoryLine, RefusesWhatItCannotRead) {
  const std::string good = historyLine(press(5));
  ASSERT_TRUE(parseHistoryLine(good));
  // press(5) draws without repeats, so its line has a draw field; resize(12) drops it, and each
  // damaged line is in the twelve-field form with one field swapped.
  const auto replaced = [&](std::size_t field, const std::string& value) {
    std::vector<std::string> f;
    std::stringstream in(good);
    for (std::string part; std::getline(in, part, '\t');) f.push_back(part);
    f.resize(12);
    f[field] = value;
    std::string line = f[0];
    for (std::size_t i = 1; i < f.size(); ++i) line += "\t" + f[i];
    return line;
  };
  // Each entry breaks one rule: the line is empty, garbage, cut short or too long, the time is
  // negative, the category is unknown or "-", or the seed is one past the largest 64-bit value.
  // Others carry 0 or 1001 sheets, 13 rows, 16 columns, a malformed options field, a key flag of
  // 2, an unknown paper, an empty field 10 or a bad escape.
  const std::string damaged[] = {
      "", "garbage", good.substr(0, good.size() / 2), good + "\textra",
      replaced(0, "-3"), replaced(1, "no-such-category"), replaced(1, "-"), replaced(2, "18446744073709551616"),
      replaced(3, "0"), replaced(3, "1001"), replaced(4, "13"), replaced(5, "16"), replaced(6, "101"),
      replaced(6, "1x11"), replaced(7, "2"), replaced(9, "A5"), replaced(10, ""), replaced(11, "bad\\escape"),
      // A run of a category and of a file at once.
      replaced(11, "sums.csv"),
  };
  for (const std::string& line : damaged) EXPECT_FALSE(parseHistoryLine(line)) << line;
}

// A record written before sets were drawn without repeats has twelve
// fields: its run draws each slot afresh, as it did, and it is written back
// as it was. A run drawn without repeats has its draw in one field more,
// and takes it to its choice and its code.
TEST(HistoryLine, ARecordWithoutItsDrawIsOfTheFirstDraw) {
  // The last field, the problems file, is empty, so the line ends in a tab.
  const std::string before = "1800000005\t3/2\t5\t30\t4\t5\t1011\t1\t0\tB5\t0\t";
  const std::optional<RunRecord> old = parseHistoryLine(before);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->draw, SetDraw::EachSlotAfresh);
  EXPECT_EQ(old->seed, 5u);
  // Written back unchanged, with no draw field added.
  EXPECT_EQ(historyLine(*old), before);
  EXPECT_EQ(choiceOf(*old)->draw, SetDraw::EachSlotAfresh);
  EXPECT_EQ(std::get<RunChoice>(readRunCode(*codeOf(*old))).draw, SetDraw::EachSlotAfresh);

  const RunRecord now = press(5);
  ASSERT_EQ(now.draw, SetDraw::NoRepeats);
  EXPECT_EQ(historyLine(now), before + "\t2");
  EXPECT_EQ(choiceOf(now)->draw, SetDraw::NoRepeats);
  EXPECT_EQ(std::get<RunChoice>(readRunCode(*codeOf(now))).draw, SetDraw::NoRepeats);
  // These draw fields are all refused, so a thirteenth field that is empty or not an allowed
  // number does not fall back to the first draw.
  for (const char* draw : {"0", "3", "", "x"}) EXPECT_FALSE(parseHistoryLine(before + "\t" + draw)) << draw;
}

TEST(HistoryRecord, ChoiceAndCodeOnlyForWhatCanBePrintedAgain) {
  const RunRecord r = press(12345678);
  const std::optional<RunChoice> choice = choiceOf(r);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->category, findCategory("3/2"));
  EXPECT_EQ(choice->paper, findPaper("B5"));
  // recordOf, given the run's time, rebuilds the very record the choice came from.
  EXPECT_TRUE(recordOf(*choice, r.time) == r);
  RunRecord coded = press(7);  // its sheets carried their code: so does its run
  coded.codeOnPages = true;
  EXPECT_TRUE(choiceOf(coded)->codeOnPages);
  EXPECT_TRUE(recordOf(*choiceOf(coded), coded.time) == coded);
  EXPECT_EQ(codeOf(r), runCode(*choice));

  EXPECT_FALSE(choiceOf(fileRun("sums.csv")));
  EXPECT_FALSE(codeOf(fileRun("sums.csv")));
  // A record whose seed equals kRunCodeSeeds still has a choice but no code.
  EXPECT_FALSE(codeOf(press(kRunCodeSeeds)));  // reprinted, but no code
  EXPECT_TRUE(choiceOf(press(kRunCodeSeeds)));
  RunRecord noPaper = press(7);
  noPaper.paper.clear();  // a trace on a page of no listed paper
  EXPECT_FALSE(codeOf(noPaper));
  // Without a paper name the choice falls back to the default paper, but no code is given.
  EXPECT_EQ(choiceOf(noPaper)->paper, &kPapers[kDefaultPaper]);
}

TEST_F(History, KeepsTheLastFiftyNewestFirstInAPrivateFileMadeWithItsFolders) {
  // With umask 0, new files would get every permission the store asks for, so the checks below
  // show that the store sets the modes itself.
  const mode_t old = ::umask(0);  // even so, the file is the user's alone
  std::ostringstream messages;
  HistoryStore store(file(), messages);
  EXPECT_TRUE(store.read().empty());
  // 60 records with a limit of kHistoryRecords: only the newest are kept, seeds 60 down to 11.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) ASSERT_TRUE(store.append(press(seed)));
  ::umask(old);
  const std::vector<RunRecord> records = store.read();
  ASSERT_EQ(records.size(), kHistoryRecords);
  EXPECT_EQ(records.front().seed, 60u);
  EXPECT_EQ(records.back().seed, 11u);
  EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(fs::path(file()).parent_path()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(messages.str(), "");
  // The file starts with a header whose first 15 characters are "hissan-history" and a tab.
  EXPECT_EQ(contents(file()).substr(0, 15), "hissan-history\t");
}

TEST_F(History, AnExistingFileBecomesPrivate) {
  write(file(), "");
  // An existing file that others can read is narrowed to owner read and write on the next append.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  HistoryStore store(file());
  ASSERT_TRUE(store.append(press(1)));
  EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(History, LastPressOfACategory) {
  HistoryStore store(file());
  // The file run has no category, so it never counts as a press of one.
  for (const RunRecord& r : {press(1, "3/2"), press(2, "4/1"), press(3, "3/2"), fileRun("x.csv")}) store.append(r);
  EXPECT_EQ(store.lastPressOf("3/2")->seed, 3u);
  EXPECT_EQ(store.lastPressOf("4/1")->seed, 2u);
  EXPECT_FALSE(store.lastPressOf("5/1"));
  EXPECT_FALSE(store.lastPressOf("3/2-1q-k0"));
}

// Damaged and foreign lines are skipped and said once; the next record
// rewrites the file without them.
TEST_F(History, SkipsDamagedLinesSayingSoOnce) {
  // A version-1 header, then a good line, garbage, a line cut at 20 characters and another good
  // line.
  write(file(), "hissan-history\t1\n" + historyLine(press(1)) + "\nnonsense\n" +
                    historyLine(press(2)).substr(0, 20) + "\n" + historyLine(press(3)) + "\n");
  std::ostringstream messages;
  HistoryStore store(file(), messages);
  std::vector<RunRecord> records = store.read();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].seed, 3u);
  EXPECT_EQ(records[1].seed, 1u);
  // The second read must not repeat the message, which names both bad lines at once.
  store.read();
  ASSERT_TRUE(store.append(press(4)));
  EXPECT_EQ(messages.str(), "hissan: the history '" + file() + "' has 2 lines this version cannot read: skipped\n");
  // The rewrite drops the bad lines and adds the new record at the end, so the file holds records
  // oldest first, while read returns them newest first.
  EXPECT_EQ(contents(file()), "hissan-history\t1\n" + historyLine(press(1)) + "\n" + historyLine(press(3)) + "\n" +
                                  historyLine(press(4)) + "\n");
}

TEST_F(History, AForeignFileIsReadAsEmpty) {
  // A header of version 2 makes the whole file unreadable: nothing is returned, and the message
  // counts 2 unreadable lines.
  write(file(), "hissan-history\t2\n" + historyLine(press(1)) + "\n");
  std::ostringstream messages;
  HistoryStore store(file(), messages);
  EXPECT_TRUE(store.read().empty());
  EXPECT_NE(messages.str().find("2 lines this version cannot read"), std::string::npos) << messages.str();
}

// Two programs recording at once (each its own store, as two windows): the
// lock makes every record land, none lost to the other's rewrite.
TEST_F(History, TwoWritersAtOnceBothLand) {
  // Each writer opens its own store on the same path, as separate programs would.
  const auto writer = [this](std::uint64_t first, std::uint64_t count) {
    HistoryStore store(file());
    for (std::uint64_t seed = first; seed < first + count; ++seed) store.append(press(seed));
  };
  // Two threads at once (std::thread: LLVM's C++ library of Debian 12 has no
  // std::jthread yet).
  const auto both = [&writer](std::uint64_t first, std::uint64_t second, std::uint64_t count) {
    std::thread a(writer, first, count), b(writer, second, count);
    a.join();
    b.join();
  };
  // 25 records from each writer make 50 in all, within the limit, so every seed must survive.
  both(1000, 2000, 25);
  std::set<std::uint64_t> seeds;
  for (const RunRecord& r : HistoryStore(file()).read()) seeds.insert(r.seed);
  EXPECT_EQ(seeds.size(), 50u);
  for (std::uint64_t i = 0; i < 25; ++i) {
    EXPECT_TRUE(seeds.contains(1000 + i) && seeds.contains(2000 + i)) << i;
  }
  // 50 from each makes 100, so only the newest kHistoryRecords remain.
  both(3000, 4000, 50);
  std::ostringstream messages;
  const std::vector<RunRecord> records = HistoryStore(file(), messages).read();
  EXPECT_EQ(records.size(), kHistoryRecords);
  EXPECT_EQ(messages.str(), "");  // every line well-formed
  // Each writer's records stay in its order.
  for (std::size_t i = 1; i < records.size(); ++i) {
    // seed / 1000 tells the writers apart (3 or 4). Within one writer, newest first means falling
    // seeds.
    if (records[i].seed / 1000 == records[i - 1].seed / 1000) {
      EXPECT_LT(records[i].seed, records[i - 1].seed);
    }
  }
}

TEST_F(History, AFolderThatCannotBeMadeFailsSoftlyOnce) {
  // A plain file sits where a folder is needed, so the store cannot make its folders.
  write(file("blocker"), "a file where a folder should be");
  std::ostringstream messages;
  HistoryStore store(file("blocker/hissan/history"), messages);
  EXPECT_FALSE(store.append(press(1)));
  EXPECT_FALSE(store.append(press(2)));
  EXPECT_TRUE(store.read().empty());
  const std::string said = messages.str();
  // Two failed appends and a read together produce exactly one message line.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("not kept in the history"), std::string::npos) << said;
}

TEST(HistoryPath, FollowsXdgStateHome) {
  const char* state = std::getenv("XDG_STATE_HOME");
  const std::string savedState = state != nullptr ? state : "";
  const std::string savedHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  ::setenv("HOME", "/home/pupil", 1);
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* path;
  };
  // An empty or relative XDG_STATE_HOME is ignored, as the XDG base directory rules require, and
  // the path falls back to .local/state under HOME.
  const Case cases[] = {{"/var/state", "/var/state/hissan/history"},
                        {"", "/home/pupil/.local/state/hissan/history"},
                        {"relative/state", "/home/pupil/.local/state/hissan/history"},
                        {nullptr, "/home/pupil/.local/state/hissan/history"}};
  for (const Case& c : cases) {
    if (c.xdg != nullptr) ::setenv("XDG_STATE_HOME", c.xdg, 1);
    else ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(defaultHistoryPath(), c.path) << (c.xdg ? c.xdg : "(unset)");
  }
  // Puts back the environment this test changed, so later tests see what they started with.
  if (state != nullptr) ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace hissan
