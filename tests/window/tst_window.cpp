// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its real widgets: defaults, geometry, the
// preset rules, the boxes' text rules, and what each category press prints.
// The geometry and font tables below are written out by hand on purpose:
// they are the window as it must look, checked against what panel/ and
// Unit1 build, not a copy to keep in step with them. Add no further copies
// of the panel's data; test the data itself in tests/panel.
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <QMenu>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QTemporaryDir>
#include <QTreeWidget>

#include "records/history.h"
#include "printing/code_line.h"
#include "printing/run_code.h"
#include "support/recording.h"
#include "support/recording_target.h"
#include "support/window_doubles.h"
#include "printing/pictures.h"
#include "printing/key_layout.h"
#include "printing/sheet_print.h"
#include "problems/categories.h"
#include "window/Unit1.h"
#include "window/frozen_sheets.h"
#include "window/window_controls.h"

using namespace hissan;

namespace {

std::string slotText(const Category& c) { return std::string(c.caption.empty() ? c.id : c.caption); }

// What `hissan print` draws of a run on the test page: a fresh state
// seeded with the run's seed, its category's set, its sheets and key.
std::vector<DrawCall> commandLineRun(const RunRecord& r, bool sheets = true, bool key = false) {
  const Category& category = *findCategory(r.category);
  AppState fresh(makeSeededRandomSource(r.seed));
  fresh.problems.draw = r.draw;
  category.generate(fresh.problems);
  fresh.rowsPerSheet = r.rows;
  fresh.columnsPerSheet = r.columns;
  fresh.sheetCount = r.sheets;
  RecordingPrinter recording(4800, 6800);
  PrintRun run;
  run.title = runTitle(category);
  run.subject = runSubject(category);
  run.parts.key = key;
  run.keyGuesses = r.keyGuesses;
  if (r.codeOnPages) run.codeLine = codeLine(category, *codeOf(r));
  Button1Click(fresh, recording, r.options, run);
  std::vector<DrawCall> calls = recording.calls();
  if (!sheets) {
    // The key's document alone: it begins after the last sheet's end.
    const auto keyBegin = std::find_if(calls.begin(), calls.end(), [](const DrawCall& c) {
      return c.op == DrawOp::Begin && c.text.ends_with(" 解答");
    });
    calls.erase(calls.begin(), keyBegin);
  }
  return calls;
}

}  // namespace

class TestWindow : public QObject {
  Q_OBJECT
 private:
  std::unique_ptr<AppState> state;
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<HistoryStore> history;
  std::unique_ptr<RecordingTarget> target;
  std::unique_ptr<RecordingNotifier> notifier;
  std::unique_ptr<TForm1> form;

  template <typename W = QWidget>
  W* get(const char* name) {
    W* w = form->findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) qFatal("no control %s", name);
    return w;
  }
  SpinEdit* rows() { return get<SpinEdit>("SpinEdit1"); }
  SpinEdit* columns() { return get<SpinEdit>("SpinEdit2"); }
  SpinEdit* sheets() { return get<SpinEdit>("SpinEdit3"); }
  RadioGroup* presets() { return get<RadioGroup>("RadioGroup1"); }
  QString text(SpinEdit* box) { return box->findChild<QLineEdit*>()->text(); }
  void typeInto(SpinEdit* box, const QString& keys);
  void play(const QString& action);
  void press(const char* button) { QTest::mouseClick(get<QAbstractButton>(button), Qt::LeftButton); }
  // Right-clicks the button and chooses the entry of its menu; false when
  // the menu had no such entry, or it was greyed.
  bool choose(const char* button, const QString& entry);
  // Acts on the modal dialog of that name once it shows, while a menu
  // entry runs it.
  void whenDialogShows(const char* name, std::function<void(QDialog&)> act);
  QAction* entryOf(const char* button, const QString& text);
  RunRecord newest() { return history->read().at(0); }

 private slots:
  void init();
  void cleanup();
  void defaults();
  void geometry_data();
  void geometry();
  void fonts_data();
  void fonts();
  void rules_data();
  void rules();
  void typingTenDigitByDigit();
  void boxTextRules();
  void arrowsStepWithinBounds();
  void sheetsBoxShowsFourDigits();
  void categoryPress_data();
  void categoryPress();
  void headersDoNothing();
  void previewFromTheMenu_data();
  void previewFromTheMenu();
  void emptiedSheetsBoxPrintsOne();
  void noticeFollowsAGoodPress();
  void preflightFailureShowsMessage();
  void printErrorShowsMessageAndDiscards();
  void failingPressLeavesTheWindowUsable();
  void cancelStopsAfterTheSheet();
  void longPressShowsProgress();
  void onePressAtATime();
  void printerButtonOpensSetup();
  void keyChosenInSetupFollowsTheSheets();
  void drillMenusPrintLikeAPress();
  void closeButtonCloses();
  void script();
  void pressIsTheCommandLinesRun_data();
  void pressIsTheCommandLinesRun();
  void lastPressPrintsAgain();
  void historyListsNewestFirstAndPrints();
  void codePrintsItsRunAndRefusesATypo();
};

void TestWindow::init() {
  state = std::make_unique<AppState>(makeSeededRandomSource(7));
  folder = std::make_unique<QTemporaryDir>();
  history = std::make_unique<HistoryStore>(folder->filePath(QStringLiteral("history")).toStdString());
  target = std::make_unique<RecordingTarget>();
  notifier = std::make_unique<RecordingNotifier>();
  form = std::make_unique<TForm1>(*state, *target, *target, *notifier, history.get());
  form->show();
  QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestWindow::cleanup() {
  form.reset();
  notifier.reset();
  target.reset();
  history.reset();
  folder.reset();
  state.reset();
}

// Replaces the box's text keystroke by keystroke, as a user would.
void TestWindow::typeInto(SpinEdit* box, const QString& keys) {
  box->setFocus();
  QLineEdit* edit = box->findChild<QLineEdit*>();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, keys);
}

// "rows=2" types into a box and moves the focus on; "preset=3" clicks item 3.
void TestWindow::play(const QString& action) {
  const QStringList parts = action.split(u'=');
  if (parts[0] == u"preset") {
    QRadioButton* item = presets()->item(parts[1].toInt());
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    return;
  }
  SpinEdit* box = parts[0] == u"rows" ? rows() : columns();
  typeInto(box, parts[1]);
  get<QCheckBox>("name")->setFocus();
}

QAction* TestWindow::entryOf(const char* button, const QString& text) {
  for (QAction* action : get<QWidget>(button)->actions())
    if (action->text() == text) return action;
  return nullptr;
}

bool TestWindow::choose(const char* button, const QString& entry) {
  bool chosen = false;
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      if (action->text() != entry || !action->isEnabled()) continue;
      menu->setActiveAction(action);
      chosen = true;
    }
    if (chosen) QTest::keyClick(menu, Qt::Key_Return);
    else menu->close();
  });
  auto* face = get<QWidget>(button);
  QContextMenuEvent click(QContextMenuEvent::Mouse, face->rect().center(), face->mapToGlobal(face->rect().center()));
  QApplication::sendEvent(face, &click);
  return chosen;
}

void TestWindow::whenDialogShows(const char* name, std::function<void(QDialog&)> act) {
  auto* poll = new QTimer(this);
  connect(poll, &QTimer::timeout, this, [poll, name, act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || dialog->objectName() != QLatin1String(name)) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start(20);
}

void TestWindow::defaults() {
  QCOMPARE(text(sheets()), QStringLiteral("1"));
  QCOMPARE(text(rows()), QStringLiteral("4"));
  QCOMPARE(text(columns()), QStringLiteral("5"));
  QCOMPARE(presets()->itemIndex(), 4);
  QVERIFY(presets()->item(4)->isChecked());
  QCOMPARE(presets()->item(4)->text(), QStringLiteral("２０題"));
  QCOMPARE(presets()->item(0)->text(), QStringLiteral("  ６題"));
  QCOMPARE(presets()->item(13)->text(), QStringLiteral("その他"));
  for (int i = 0; i < presets()->count(); ++i) QCOMPARE(presets()->item(i)->isChecked(), i == 4);
  QVERIFY(get<QCheckBox>("name")->isChecked());
  QVERIFY(get<QCheckBox>("CheckBox2")->isChecked());
  QVERIFY(get<QCheckBox>("CheckBox3")->isChecked());
  QVERIFY(!get<QCheckBox>("CheckBox1")->isChecked());
  QCOMPARE(form->size(), QSize(551, 545));
  QCOMPARE(form->minimumSize(), form->maximumSize());
  QCOMPARE(form->palette().color(QPalette::Window), QColor(0, 128, 0));
  QVERIFY(form->windowTitle().contains(QStringLiteral(HISSAN_VERSION)));
  QVERIFY(get<QLabel>("Label4")->text().contains(QStringLiteral(HISSAN_VERSION)));
  QCOMPARE(get<QLabel>("Label4")->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  QCOMPARE(get<QLabel>("Label1")->palette().color(QPalette::WindowText), QColor(Qt::white));
  const QList<QSize> iconSizes = form->windowIcon().availableSizes();
  QVERIFY(iconSizes.contains(QSize(16, 16)));
  QVERIFY(iconSizes.contains(QSize(32, 32)));
}

void TestWindow::geometry_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("caption");
  const auto row = [](const char* n, int x, int y, int w, int h, const char* caption = "") {
    QTest::newRow(n) << QString::fromLatin1(n) << QRect(x, y, w, h) << QString::fromUtf8(caption);
  };
  row("Label3", 396, 19, 16, 18, "枚");
  row("SpinEdit3", 416, 16, 41, 26);
  row("Label1", 396, 59, 16, 18, "行");
  row("SpinEdit1", 416, 56, 41, 26);
  row("Label2", 396, 99, 16, 18, "列");
  row("SpinEdit2", 416, 96, 41, 26);
  row("name", 400, 128, 65, 25, "名前");
  row("CheckBox2", 400, 161, 65, 25, "縦線");
  row("CheckBox3", 400, 194, 57, 25, "カット");
  row("CheckBox1", 400, 227, 65, 25, "答え");
  row("BitBtn1", 480, 8, 57, 41, "プリンタ");
  row("close", 480, 56, 57, 41, "閉じる");
  row("RadioGroup1", 472, 104, 65, 257, "１枚あたり");
  row("Label4", 120, 528, 410, 12);
  row("BitBtn19", 16, 8, 65, 33, "混合");
  row("BitBtn4", 96, 8, 65, 33, "大分類");
  row("BitBtn9", 176, 8, 209, 33, "小分類");
  row("BitBtn11", 472, 376, 65, 33, "素過程");
  row("BitBtn18", 16, 48, 65, 305);
  row("BitBtn6", 320, 48, 65, 89);
  row("BitBtn13", 320, 144, 65, 89);
  row("BitBtn14", 96, 240, 65, 113);
  row("BitBtn20", 392, 272, 65, 81);
  row("BitBtn10", 472, 416, 65, 73);
  row("BitBtn33", 16, 376, 57, 57, "＊÷Ⅰ");
  row("BitBtn24", 400, 376, 57, 57, "Ⅴ÷Ⅲ");
  row("BitBtn32", 16, 456, 57, 57, "＊÷＊");
  row("BitBtn21", 144, 456, 57, 57, "Ⅲ÷Ⅱ");
  row("BitBtn25", 400, 456, 57, 57, "Ⅵ÷Ⅳ");
}

void TestWindow::geometry() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(QString, caption);
  QWidget* w = form->findChild<QWidget*>(name);
  QVERIFY(w != nullptr);
  QCOMPARE(w->geometry(), rect);
  if (caption.isEmpty()) return;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) QCOMPARE(b->text(), caption);
  if (auto* l = qobject_cast<QLabel*>(w)) QCOMPARE(l->text(), caption);
  if (auto* g = qobject_cast<QGroupBox*>(w)) QCOMPARE(g->title(), caption);
}

void TestWindow::fonts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("pixels");
  QTest::addColumn<bool>("bold");
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<QString>("family");  // the installed face that stands in
  QTest::newRow("Label3") << "Label3" << 19 << false << QColor(Qt::white) << "IPAGothic";
  QTest::newRow("SpinEdit1") << "SpinEdit1" << 16 << false << QColor(Qt::black) << "IPAGothic";
  QTest::newRow("CheckBox3") << "CheckBox3" << 19 << false << QColor(Qt::white) << "IPAPGothic";
  QTest::newRow("BitBtn1") << "BitBtn1" << 11 << false << QColor(Qt::black) << "IPAPGothic";
  QTest::newRow("RadioGroup1") << "RadioGroup1" << 12 << false << QColor(Qt::white) << "IPAGothic";
  QTest::newRow("BitBtn9") << "BitBtn9" << 15 << true << QColor(128, 128, 128) << "IPAGothic";
  QTest::newRow("BitBtn4") << "BitBtn4" << 15 << true << QColor(128, 128, 128) << "IPAPGothic";
  QTest::newRow("BitBtn26 upper") << "BitBtn26" << 15 << false << QColor(128, 0, 0) << "RocknRoll One";
  QTest::newRow("BitBtn34 lower") << "BitBtn34" << 15 << false << QColor(0, 128, 0) << "RocknRoll One";
}

void TestWindow::fonts() {
  QFETCH(QString, name);
  QFETCH(int, pixels);
  QFETCH(bool, bold);
  QFETCH(QColor, colour);
  QFETCH(QString, family);
  QWidget* w = form->findChild<QWidget*>(name);
  QCOMPARE(w->font().pixelSize(), pixels);
  QCOMPARE(w->font().bold(), bold);
  QCOMPARE(QFontInfo(w->font()).family(), family);
  const auto role = qobject_cast<QAbstractButton*>(w) && !qobject_cast<QCheckBox*>(w) ? QPalette::ButtonText
                    : qobject_cast<QAbstractSpinBox*>(w)                               ? QPalette::Text
                                                                                       : QPalette::WindowText;
  QCOMPARE(w->palette().color(role), colour);
}

// Each row starts from the defaults (4 x 5, "２０題"); actions run in order.
void TestWindow::rules_data() {
  QTest::addColumn<QStringList>("actions");
  QTest::addColumn<int>("rows");
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("selection");
  const int pairs[13][2] = {{3, 2}, {5, 2}, {3, 4}, {5, 3}, {4, 5}, {6, 4}, {6, 5},
                            {7, 5}, {8, 5}, {10, 5}, {10, 6}, {10, 7}, {10, 8}};
  for (int k = 0; k < 13; ++k)
    QTest::addRow("select %d", k) << QStringList{QStringLiteral("preset=%1").arg(k)} << pairs[k][0] << pairs[k][1]
                                  << k;
  QTest::newRow("columns 6 -> other") << QStringList{"columns=6"} << 4 << 6 << 13;
  QTest::newRow("columns 6 then 5 -> 20") << QStringList{"columns=6", "columns=5"} << 4 << 5 << 4;
  QTest::newRow("rows 6 -> 30") << QStringList{"rows=6"} << 6 << 5 << 6;
  QTest::newRow("rows 3 cols 2 -> 6") << QStringList{"rows=3", "columns=2"} << 3 << 2 << 0;
  QTest::newRow("other kept at 4x5") << QStringList{"preset=13"} << 4 << 5 << 13;
  QTest::newRow("other then rows 10 -> 50") << QStringList{"preset=13", "rows=10"} << 10 << 5 << 9;
  // A grid that is no preset stays as typed, 2 x 3 included.
  QTest::newRow("cols 3 then rows 2 stays") << QStringList{"columns=3", "rows=2"} << 2 << 3 << 13;
  QTest::newRow("rows 2 then cols 3 stays") << QStringList{"rows=2", "columns=3"} << 2 << 3 << 13;
  QTest::newRow("15 then rows 2 stays") << QStringList{"preset=3", "rows=2"} << 2 << 3 << 13;
  // Rows set first may match another preset on the way; columns still follow.
  QTest::newRow("6 -> 15 via 10") << QStringList{"preset=0", "preset=3"} << 5 << 3 << 3;
  QTest::newRow("30 -> 60 via 50") << QStringList{"rows=6", "preset=10"} << 10 << 6 << 10;
  QTest::newRow("80 -> 6 via other") << QStringList{"preset=12", "preset=0"} << 3 << 2 << 0;
  QTest::newRow("24 -> 15 via other") << QStringList{"preset=5", "preset=3"} << 5 << 3 << 3;
  QTest::newRow("reselecting 20 after other") << QStringList{"preset=13", "columns=7", "preset=4"} << 4 << 5 << 4;
}

void TestWindow::rules() {
  QFETCH(QStringList, actions);
  QFETCH(int, rows);
  QFETCH(int, columns);
  QFETCH(int, selection);
  for (const QString& a : actions) play(a);
  QCOMPARE(this->rows()->value(), rows);
  QCOMPARE(this->columns()->value(), columns);
  QCOMPARE(presets()->itemIndex(), selection);
  for (int i = 0; i < presets()->count(); ++i) QCOMPARE(presets()->item(i)->isChecked(), i == selection);
}

void TestWindow::typingTenDigitByDigit() {
  QLineEdit* edit = rows()->findChild<QLineEdit*>();
  rows()->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  QCOMPARE(text(rows()), QString());
  QCOMPARE(rows()->value(), 1);  // an empty box counts as 1
  QCOMPARE(presets()->itemIndex(), 13);
  QTest::keyClick(edit, Qt::Key_1);
  QCOMPARE(presets()->itemIndex(), 13);
  QTest::keyClick(edit, Qt::Key_0);
  QCOMPARE(text(rows()), QStringLiteral("10"));
  QCOMPARE(text(columns()), QStringLiteral("5"));
  QCOMPARE(presets()->itemIndex(), 9);
}

void TestWindow::boxTextRules() {
  // Any whole number may be typed; leaving the box brings it into range.
  typeInto(rows(), QStringLiteral("99"));
  QCOMPARE(text(rows()), QStringLiteral("99"));
  QCOMPARE(rows()->value(), 99);
  columns()->setFocus();
  QCOMPARE(text(rows()), QStringLiteral("12"));
  QCOMPARE(presets()->itemIndex(), 13);
  typeInto(columns(), QStringLiteral("0"));
  rows()->setFocus();
  QCOMPARE(text(columns()), QStringLiteral("1"));
  // Letters are refused; a lone sign counts as 1 and stays as typed.
  typeInto(sheets(), QStringLiteral("x"));
  QCOMPARE(text(sheets()), QString());
  QTest::keyClicks(sheets()->findChild<QLineEdit*>(), QStringLiteral("-"));
  QCOMPARE(sheets()->value(), 1);
  rows()->setFocus();
  QCOMPARE(text(sheets()), QStringLiteral("-"));
  typeInto(sheets(), QStringLiteral("1500"));
  rows()->setFocus();
  QCOMPARE(text(sheets()), QStringLiteral("1000"));
}

void TestWindow::arrowsStepWithinBounds() {
  QLineEdit* edit = rows()->findChild<QLineEdit*>();
  rows()->setFocus();
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(text(rows()), QStringLiteral("5"));
  QCOMPARE(presets()->itemIndex(), 13);  // 5 x 5
  QTest::keyClick(edit, Qt::Key_Down);
  QCOMPARE(presets()->itemIndex(), 4);
  typeInto(rows(), QStringLiteral("12"));
  QTest::keyClick(edit, Qt::Key_Up);
  QCOMPARE(text(rows()), QStringLiteral("12"));
  typeInto(rows(), QStringLiteral("1"));
  QTest::keyClick(edit, Qt::Key_Down);
  QCOMPARE(text(rows()), QStringLiteral("1"));
  QTest::keyClick(edit, Qt::Key_PageUp);
  QCOMPARE(text(rows()), QStringLiteral("1"));
}

// "1000" must be seen whole in its 41 x 26 box, while typing and after the
// focus has left: no digit scrolled out of view.
void TestWindow::sheetsBoxShowsFourDigits() {
  QLineEdit* edit = sheets()->findChild<QLineEdit*>();
  typeInto(sheets(), QStringLiteral("1000"));
  for (bool focused : {true, false}) {
    if (!focused) rows()->setFocus();
    QCOMPARE(edit->hasFocus(), focused);
    QCOMPARE(edit->text(), QStringLiteral("1000"));
    const QRect area = edit->contentsRect();
    QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * 2 <= area.width(), "the text is wider than its room");
    // Not scrolled: with the cursor after the last digit, the text area
    // still begins with the first digit, and the cursor is inside it.
    edit->end(false);
    QCOMPARE(edit->cursorPositionAt(QPoint(area.left() + 3, area.center().y())), 0);
    QVERIFY(area.contains(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center()));
  }
}

void TestWindow::categoryPress_data() {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < categories().size(); ++i) {
    if (categories()[i].hasButton())
      QTest::newRow(std::string(categories()[i].button).c_str()) << static_cast<int>(i);
  }
}

// Each button runs its own generator (the same set a fresh, equally seeded
// state gets from that generator) and prints the sheets with the options
// ticked at that moment.
void TestWindow::categoryPress() {
  QFETCH(int, index);
  const Category& category = categories()[static_cast<std::size_t>(index)];
  const bool odd = index % 2 == 1;
  get<QCheckBox>("name")->setChecked(odd);
  get<QCheckBox>("CheckBox1")->setChecked(!odd);
  get<QCheckBox>("CheckBox2")->setChecked(odd);
  typeInto(sheets(), QStringLiteral("2"));
  typeInto(rows(), QStringLiteral("3"));
  auto* button = get<QAbstractButton>(std::string(category.button).c_str());
  QVERIFY(button->toolTip().toStdString().starts_with(category.tooltip));
  QVERIFY(button->toolTip().contains(QStringLiteral("右クリック")));
  QVERIFY(button->toolTip().contains(QStringLiteral("プレビュー")));
  QCOMPARE(button->contextMenuPolicy(), Qt::ActionsContextMenu);
  QVERIFY(!button->actions().isEmpty());
  QCOMPARE(button->actions().front()->text(), QStringLiteral("プレビュー"));
  if (category.caption.empty()) QVERIFY(!button->icon().isNull());
  press(std::string(category.button).c_str());

  // The press is kept with the seed its set came from.
  const RunRecord pressed = newest();
  QCOMPARE(pressed.category, std::string(category.id));
  QCOMPARE(pressed.sheets, 2);
  QCOMPARE(pressed.rows, 3);
  QVERIFY(pressed.seed < kRunCodeSeeds);
  ProblemState expected(makeSeededRandomSource(pressed.seed));
  category.generate(expected);
  QCOMPARE(state->problems.problemCount, category.generatorName == "Button30Click" ? 220 : 300);
  QCOMPARE(state->problems.problemCount, expected.problemCount);
  QVERIFY(state->problems.ProblemTable == expected.ProblemTable);
  const DivisionProblem& first = state->problems.slot(1);
  if (category.caption.empty()) QVERIFY(first.divisor >= 1 && first.divisor <= 9);
  QCOMPARE(state->sheetCount, 2);
  QCOMPARE(state->rowsPerSheet, 3);
  QCOMPARE(state->columnsPerSheet, 5);

  const RecordingPrinter& rec = target->recording;
  const auto docs = rec.documents();
  QCOMPARE(docs.size(), std::size_t{2});
  QCOMPARE(docs[1].front(), DrawCall::begin("hissan " + slotText(category) + " 2/2"));
  QCOMPARE(target->runs, 1);
  QCOMPARE(target->completed, 1);
  bool nameBox = false, answers = false, guides = false;
  for (const DrawCall& c : rec.calls()) {
    nameBox = nameBox || (c.op == DrawOp::Picture && c.picture == kNameLabelPicture);
    answers = answers || (c.op == DrawOp::Font && c.text == kAnswerFont);
    guides = guides || (c.op == DrawOp::Pen && c.pen == PenStyle::Dotted);
  }
  QCOMPARE(nameBox, odd);
  QCOMPARE(answers, !odd);
  QCOMPARE(guides, odd);
}

void TestWindow::headersDoNothing() {
  for (const char* header : {"BitBtn19", "BitBtn4", "BitBtn9", "BitBtn11"}) press(header);
  QCOMPARE(target->runs, 0);
  QCOMPARE(state->problems.problemCount, 0);
  QCOMPARE(state->sheetCount, 0);
}

void TestWindow::previewFromTheMenu_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<bool>("illustration");
  QTest::addColumn<bool>("key");  // chosen in the set-up: the key follows the sheets
  QTest::newRow("Ⅲ÷Ⅱ, pictures") << "BitBtn21" << true << false;
  QTest::newRow("mix, no pictures") << "BitBtn18" << false << false;
  QTest::newRow("Ⅲ÷Ⅱ, the key") << "BitBtn21" << true << true;
}

// Right-click, "プレビュー": the set is generated as a press generates it,
// nothing goes to the printer, and the sheets printed from the preview are
// the ones it showed, corner pictures included.
void TestWindow::previewFromTheMenu() {
  QFETCH(QString, button);
  QFETCH(bool, illustration);
  QFETCH(bool, key);
  target->key = key;
  target->notice = "PDFファイル「/tmp/hissan-2.pdf」に保存しました。";
  typeInto(sheets(), QStringLiteral("5"));
  get<QCheckBox>("CheckBox1")->setChecked(true);
  get<QCheckBox>("name")->setChecked(false);
  get<QCheckBox>("CheckBox3")->setChecked(illustration);
  auto* face = get<QPushButton>(qPrintable(button));
  bool menuSeen = false;
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    menuSeen = true;
    for (QAction* entry : menu->actions())
      if (entry->text() == u"プレビュー") menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, face->rect().center(), face->mapToGlobal(face->rect().center()));
  QApplication::sendEvent(face, &rightClick);
  QVERIFY(menuSeen);

  // The set and the pictures follow from the seed the window's source
  // gives: the command line's run of that seed, page for page.
  const Category& category = *findCategory(button.toStdString());
  RunRecord run;
  run.category = category.id;
  run.seed = drawPressSeed(*makeSeededRandomSource(7));
  run.sheets = 5;
  run.rows = state->rowsPerSheet;
  run.columns = state->columnsPerSheet;
  run.options = form->sheetOptions();
  run.keyGuesses = keyShowsGuesses(category);
  ProblemState expected(makeSeededRandomSource(run.seed));
  category.generate(expected);
  QVERIFY(state->problems.ProblemTable == expected.ProblemTable);
  QVERIFY(target->previewed[0]->calls() == commandLineRun(run, true, key));
  QCOMPARE(state->sheetCount, 5);
  QCOMPARE(target->runs, 0);
  QVERIFY(target->previewTitle.contains(QString::fromUtf8(category.description.data(),
                                                          static_cast<qsizetype>(category.description.size()))));
  QCOMPARE(target->previewed.size(), std::size_t{2});
  const RecordingPrinter& shown = *target->previewed[0];
  const RecordingPrinter& printed = *target->previewed[1];
  const auto documents = shown.documents();
  QCOMPARE(documents.size(), key ? std::size_t{6} : std::size_t{5});
  if (key) QCOMPARE(documents.back().front(), DrawCall::begin(runTitle(category) + " 解答"));
  QVERIFY(shown.calls() == printed.calls());
  // What the target had to tell (a file written under a new name) is told once.
  QCOMPARE(notifier->messages, QStringList());
  QCOMPARE(notifier->notes, QStringList{QStringLiteral("PDFファイル「/tmp/hissan-2.pdf」に保存しました。")});
  // The options ticked at the moment, and a corner picture on every sheet.
  const auto fonts = shown.callsOf(DrawOp::Font);
  QVERIFY(std::any_of(fonts.begin(), fonts.end(), [](const DrawCall& c) { return c.text == kAnswerFont; }));
  int pictures = 0;
  for (const DrawCall& c : shown.callsOf(DrawOp::Picture)) {
    QVERIFY(c.picture != kNameLabelPicture);
    pictures += pictureAt(c.picture)->kind == PictureKind::Illustration ? 1 : 0;
  }
  QCOMPARE(pictures, illustration ? 5 : 0);  // the key has none
}

void TestWindow::emptiedSheetsBoxPrintsOne() {
  typeInto(sheets(), QString());
  press("BitBtn10");
  QCOMPARE(state->sheetCount, 1);
  QCOMPARE(target->recording.count(DrawOp::Begin), 1);
  QCOMPARE(text(sheets()), QString());
}

// A press that went well tells what its target has to tell, once; a
// failing press shows its failure alone.
void TestWindow::noticeFollowsAGoodPress() {
  target->notice = "PDFファイル「/tmp/hissan-3.pdf」に保存しました。";
  target->recording.failAtCall(5, "queue refused the job");
  press("BitBtn21");
  QCOMPARE(notifier->messages.size(), 1);
  QCOMPARE(notifier->notes, QStringList());
  target->recording.clear();
  press("BitBtn21");
  press("BitBtn21");
  QCOMPARE(notifier->messages.size(), 1);
  QCOMPARE(notifier->notes, QStringList{QStringLiteral("PDFファイル「/tmp/hissan-3.pdf」に保存しました。")});
}

void TestWindow::preflightFailureShowsMessage() {
  // The window words the target's failure in Japanese, with its own advice.
  target->preflightFailure = PrintFailure{.kind = PrintFailure::Kind::UnknownPrinter, .subject = "office"};
  press("BitBtn21");
  QCOMPARE(notifier->messages.size(), 1);
  const QString& text = notifier->messages.front();
  QVERIFY2(text.contains(QStringLiteral("プリンタ「office」が見つかりません。「プリンタ」ボタンで")), qPrintable(text));
  QCOMPARE(target->runs, 0);
  QVERIFY(target->recording.calls().empty());
}

void TestWindow::printErrorShowsMessageAndDiscards() {
  typeInto(sheets(), QStringLiteral("3"));
  target->recording.failAtCall(5, "queue refused the job");
  press("BitBtn21");
  QCOMPARE(notifier->messages.size(), 1);
  const QString& text = notifier->messages.front();
  QVERIFY2(text.contains(QStringLiteral("印刷できませんでした")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("queue refused the job")));
  QCOMPARE(target->discarded, 1);
  QCOMPARE(target->completed, 0);
  QCOMPARE(target->recording.count(DrawOp::End), 0);
  QVERIFY(!form->pressing());
  QVERIFY(notifier->cursorWasRestored);
}

// A press that fails where nothing expects it still ends: the message
// shows, and the next press prints.
void TestWindow::failingPressLeavesTheWindowUsable() {
  target->preflightThrows = true;
  press("BitBtn21");
  QCOMPARE(notifier->messages.size(), 1);
  QVERIFY2(notifier->messages.front().contains(QStringLiteral("the printing system fell over")),
           qPrintable(notifier->messages.front()));
  QVERIFY(notifier->cursorWasRestored);
  QVERIFY(!form->pressing());
  QVERIFY(QGuiApplication::overrideCursor() == nullptr);
  target->preflightThrows = false;
  press("BitBtn21");
  QCOMPARE(target->runs, 1);
  QCOMPARE(target->completed, 1);
}

void TestWindow::cancelStopsAfterTheSheet() {
  typeInto(sheets(), QStringLiteral("5"));
  bool dialogSeen = false;
  target->printer.onEndDoc = [&](int sheet) {
    auto* progress = form->findChild<QProgressDialog*>();
    dialogSeen = progress != nullptr;
    if (progress != nullptr && sheet == 2) progress->cancel();
  };
  press("BitBtn2");
  QVERIFY(dialogSeen);
  QCOMPARE(target->recording.count(DrawOp::Begin), 2);
  QCOMPARE(target->completed, 1);

  // A single sheet has no progress at all.
  target->printer.onEndDoc = [&](int) { dialogSeen = form->findChild<QProgressDialog*>() != nullptr; };
  typeInto(sheets(), QStringLiteral("1"));
  press("BitBtn2");
  QVERIFY(!dialogSeen);
}

void TestWindow::longPressShowsProgress() {
  typeInto(sheets(), QStringLiteral("3"));
  bool shown = false;
  QString label;
  target->printer.onEndDoc = [&](int sheet) {
    if (sheet < 3) return;
    auto* progress = form->findChild<QProgressDialog*>();
    shown = progress != nullptr && progress->isVisible() && progress->isModal();
    if (progress != nullptr) label = progress->labelText();
  };
  // A quick run never flashes the dialog ...
  press("BitBtn10");
  QVERIFY(!shown);
  // ... one that lasts longer than the delay shows it.
  form->setProgressDelay(0);
  press("BitBtn10");
  QVERIFY(shown);
  QCOMPARE(label, QStringLiteral("2 / 3 枚"));
  QCOMPARE(target->recording.count(DrawOp::Begin), 6);
  QVERIFY(form->findChild<QProgressDialog*>() == nullptr);  // gone with the press
}

void TestWindow::onePressAtATime() {
  typeInto(sheets(), QStringLiteral("2"));
  target->printer.onEndDoc = [&](int sheet) {
    if (sheet == 1) get<QAbstractButton>("BitBtn10")->click();  // while BitBtn21 prints
  };
  press("BitBtn21");
  QCOMPARE(target->runs, 1);
  QCOMPARE(target->recording.count(DrawOp::Begin), 2);
  QCOMPARE(history->read().size(), std::size_t{1});
  ProblemState expected(makeSeededRandomSource(newest().seed));
  findCategory("BitBtn21")->generate(expected);
  QVERIFY(state->problems.ProblemTable == expected.ProblemTable);  // still the Ⅲ÷Ⅱ set
}

void TestWindow::printerButtonOpensSetup() {
  press("BitBtn1");
  QCOMPARE(target->setups, 1);
  QCOMPARE(target->runs, 0);
}

// The 解答 tab of the set-up dialog (tested with the real dialog in
// tests/output) reaches the press: the key comes after the sheets, as one
// more document, and the progress runs on through it.
void TestWindow::keyChosenInSetupFollowsTheSheets() {
  QVERIFY(get<QCheckBox>("CheckBox1")->toolTip().contains(QStringLiteral("「解答」タブ")));
  typeInto(sheets(), QStringLiteral("2"));
  press("BitBtn21");
  QCOMPARE(target->recording.documents().size(), std::size_t{2});

  target->key = true;
  target->recording.clear();
  form->setProgressDelay(0);
  QString label;
  target->printer.onEndDoc = [&](int) {
    if (auto* progress = form->findChild<QProgressDialog*>()) label = progress->labelText();
  };
  press("BitBtn21");
  const auto docs = target->recording.documents();
  QCOMPARE(docs.size(), std::size_t{3});
  QCOMPARE(docs[1].front(), DrawCall::begin("hissan Ⅲ÷Ⅱ 2/2"));
  QCOMPARE(docs[2].front(), DrawCall::begin("hissan Ⅲ÷Ⅱ 解答"));
  QCOMPARE(std::count(docs[2].begin(), docs[2].end(), DrawCall::newPage()), 1);  // a page per sheet
  QCOMPARE(label, QStringLiteral("解答 2 / 2 枚"));
  QCOMPARE(target->completed, 2);
}

// The right-click menu of "Ⅲ÷Ⅱ" lists its 仮商 drills after the preview;
// choosing one prints it with the boxes and options of the moment, as a
// press would, and its key shows the guesses to strike out. Only "Ⅱ÷Ⅱ" and
// "Ⅲ÷Ⅱ" have drills.
void TestWindow::drillMenusPrintLikeAPress() {
  for (const Category& c : categories()) {
    if (!c.hasButton()) continue;
    const bool drills = c.id == "2/2" || c.id == "3/2";
    const auto* button = get<QAbstractButton>(std::string(c.button).c_str());
    // プレビュー, the drills after a separator, the sets printed before after another.
    QCOMPARE(button->actions().size(), (drills ? 2 + static_cast<int>(variantsOf(c).size()) : 1) + 5);
    QCOMPARE(button->toolTip().contains(QStringLiteral("仮商")), drills);
  }
  typeInto(sheets(), QStringLiteral("2"));
  typeInto(rows(), QStringLiteral("3"));
  get<QCheckBox>("CheckBox1")->setChecked(true);
  target->key = true;

  QStringList listed;
  QTimer::singleShot(0, this, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* drill = nullptr;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      listed << a->text();
      if (a->objectName() == u"3/2-1q-k9") drill = a;
    }
    if (drill == nullptr) {
      menu->close();  // fails below instead of waiting for ever
      return;
    }
    menu->setActiveAction(drill);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  auto* button = get<QPushButton>("BitBtn21");
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), button->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(button, &click);

  QStringList entries{QStringLiteral("プレビュー")};
  for (const Category* v : variantsOf(*findCategory("3/2"))) entries << QString::fromUtf8(v->description.data());
  entries << QStringLiteral("前回のセットをもう一度印刷") << QStringLiteral("前回のセットの解答だけ印刷")
          << QStringLiteral("履歴…") << QStringLiteral("番号から印刷…");
  QCOMPARE(listed, entries);
  QCOMPARE(entries.size(), 1 + 8 + 4);
  const Category& chosen = *findCategory("3/2-1q-k9");
  QCOMPARE(newest().category, std::string(chosen.id));
  ProblemState expected(makeSeededRandomSource(newest().seed));
  chosen.generate(expected);
  QVERIFY(state->problems.ProblemTable == expected.ProblemTable);
  QCOMPARE(state->rowsPerSheet, 3);
  const auto docs = target->recording.documents();
  QCOMPARE(docs.size(), std::size_t{3});
  // A drill's job goes by its description, as the menu shows it.
  QCOMPARE(docs[1].front(), DrawCall::begin("hissan 3けた÷2けた、商が1けた、9からたてる 2/2"));
  QCOMPARE(docs[2].front(), DrawCall::begin("hissan 3けた÷2けた、商が1けた、9からたてる 解答"));
  bool strip = false;
  for (const DrawCall& c : docs[0]) strip = strip || (c.op == DrawOp::Text && c.text.find("･･･") != std::string::npos);
  QVERIFY(strip);  // the answer strip was ticked
  // Guesses to strike out: single digits in the key's font (the digits of
  // the working are pictures over text in the digit font).
  std::string font;
  int guesses = 0;
  for (const DrawCall& c : docs[2]) {
    if (c.op == DrawOp::Font) font = c.text;
    if (c.op == DrawOp::Text && font == kKeyFont && c.text.size() == 1) ++guesses;
  }
  QVERIFY(guesses > 0);
}

void TestWindow::closeButtonCloses() {
  press("close");
  QVERIFY(!form->isVisible());
}

void TestWindow::script() {
  QVERIFY(form->playScript(QStringLiteral("SpinEdit3=3;SpinEdit1=99;CheckBox1=1;name=0;BitBtn32")));
  QCOMPARE(state->rowsPerSheet, 12);
  QCOMPARE(state->problems.problemCount, 220);
  QCOMPARE(target->recording.count(DrawOp::Begin), 3);
  QVERIFY(form->sheetOptions().answers);
  QVERIFY(!form->sheetOptions().name);
  QVERIFY(!form->playScript(QStringLiteral("BitBtn99")));
  QVERIFY(!form->playScript(QStringLiteral("close=1")));
}

void TestWindow::pressIsTheCommandLinesRun_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("sheets");
  QTest::addColumn<bool>("strip");
  QTest::addColumn<bool>("key");
  QTest::addColumn<bool>("code");
  QTest::newRow("Ⅲ÷Ⅱ, strip and key") << "BitBtn21" << 2 << true << true << false;
  QTest::newRow("picture button, plain") << "BitBtn2" << 3 << false << false << false;
  QTest::newRow("Ⅴ÷Ⅲ, key and code") << "BitBtn24" << 2 << false << true << true;
  QTest::newRow("mix, code") << "BitBtn18" << 1 << true << false << true;
}

// A press draws its seed and prints what `hissan print CATEGORY --seed S`
// prints with the same grid and options, its code line included when the
// option is on.
void TestWindow::pressIsTheCommandLinesRun() {
  QFETCH(QString, button);
  QFETCH(int, sheets);
  QFETCH(bool, strip);
  QFETCH(bool, key);
  QFETCH(bool, code);
  target->key = key;
  target->code = code;
  typeInto(this->sheets(), QString::number(sheets));
  get<QCheckBox>("CheckBox1")->setChecked(strip);
  press(qPrintable(button));
  const RunRecord pressed = newest();
  QCOMPARE(pressed.key, key);
  QCOMPARE(pressed.codeOnPages, code);
  QVERIFY(target->recording.calls() == commandLineRun(pressed, true, key));
  const Category& category = *findCategory(button.toStdString());
  const std::string line = codeLine(category, *codeOf(pressed));
  QVERIFY(line.starts_with(category.caption.empty() ? category.description : category.caption));
  const auto texts = target->recording.callsOf(DrawOp::Text);
  const auto lines = std::count_if(texts.begin(), texts.end(), [&](const DrawCall& c) { return c.text.starts_with(line); });
  QCOMPARE(lines, code ? static_cast<std::ptrdiff_t>(target->recording.count(DrawOp::Begin) +
                                                     target->recording.count(DrawOp::NewPage))
                       : 0);
  // Two presses, two seeds.
  press(qPrintable(button));
  QVERIFY(newest().seed != pressed.seed);
}

// A button's menu prints its last press again, sheets (with their key when
// it had one) or the key alone, exactly as printed whatever the window
// shows now; greyed until the button (or one of its drills) was pressed.
void TestWindow::lastPressPrintsAgain() {
  const QString again = QStringLiteral("前回のセットをもう一度印刷");
  const QString keyOnly = QStringLiteral("前回のセットの解答だけ印刷");
  for (const char* button : {"BitBtn21", "BitBtn10"}) {
    QVERIFY(entryOf(button, again) != nullptr && !entryOf(button, again)->isEnabled());
    QVERIFY(entryOf(button, keyOnly) != nullptr && !entryOf(button, keyOnly)->isEnabled());
  }
  QVERIFY(!choose("BitBtn21", again));
  QCOMPARE(target->runs, 0);

  typeInto(sheets(), QStringLiteral("2"));
  get<QCheckBox>("CheckBox1")->setChecked(true);
  target->key = true;
  target->code = true;
  press("BitBtn21");
  const std::vector<DrawCall> first = target->recording.calls();
  QVERIFY(entryOf("BitBtn21", again)->isEnabled());
  QVERIFY(!entryOf("BitBtn10", again)->isEnabled());

  // Another grid, other options, no key or code chosen: the reprint is the
  // press, its code line included.
  typeInto(sheets(), QStringLiteral("1"));
  typeInto(rows(), QStringLiteral("6"));
  get<QCheckBox>("CheckBox1")->setChecked(false);
  target->key = false;
  target->code = false;
  target->recording.clear();
  QVERIFY(choose("BitBtn21", again));
  QVERIFY(target->recording.calls() == first);
  target->recording.clear();
  QVERIFY(choose("BitBtn21", keyOnly));
  const auto keyBegin = std::find(first.begin(), first.end(), DrawCall::begin("hissan Ⅲ÷Ⅱ 解答"));
  QVERIFY(keyBegin != first.end());
  QVERIFY(target->recording.calls() == std::vector<DrawCall>(keyBegin, first.end()));
  QCOMPARE(history->read().size(), std::size_t{1});  // printed again, not pressed again

  // A drill chosen from the menu is the button's last press.
  target->recording.clear();
  QVERIFY(choose("BitBtn21", QString::fromUtf8(findCategory("3/2-1q-k9")->description.data())));
  const RunRecord drill = newest();
  QCOMPARE(drill.category, std::string("3/2-1q-k9"));
  target->recording.clear();
  QVERIFY(choose("BitBtn21", again));
  QVERIFY(target->recording.calls() == commandLineRun(drill));
}

// The history lists the presses newest first (time, category, sheets,
// grid) and prints the chosen one's key, or its sheets and key.
void TestWindow::historyListsNewestFirstAndPrints() {
  press("BitBtn10");
  typeInto(sheets(), QStringLiteral("2"));
  typeInto(rows(), QStringLiteral("3"));
  press("BitBtn21");
  const std::vector<RunRecord> records = history->read();
  QCOMPARE(records.size(), std::size_t{2});
  QStringList rowsShown;
  whenDialogShows("historyDialog", [&](QDialog& dialog) {
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("historyList"));
    for (int i = 0; list != nullptr && i < list->topLevelItemCount(); ++i) {
      QStringList row;
      for (int column = 0; column < 4; ++column) row << list->topLevelItem(i)->text(column);
      rowsShown << row.join(u'|');
    }
    if (list != nullptr) list->setCurrentItem(list->topLevelItem(1));
    dialog.findChild<QPushButton*>(QStringLiteral("printKey"))->click();
  });
  target->recording.clear();
  QVERIFY(choose("BitBtn10", QStringLiteral("履歴…")));
  QCOMPARE(rowsShown.size(), 2);
  const auto shownTime = [](const RunRecord& r) {
    return QDateTime::fromSecsSinceEpoch(r.time).toString(QStringLiteral("yyyy/MM/dd HH:mm"));
  };
  QCOMPARE(rowsShown[0], shownTime(records[0]) + QStringLiteral("|Ⅲ÷Ⅱ|2枚|3行×5列"));
  // A picture button has no caption: its description stands for it.
  const std::string_view older = findCategory("BitBtn10")->description;
  QCOMPARE(rowsShown[1], shownTime(records[1]) + QStringLiteral("|") +
                             QString::fromUtf8(older.data(), static_cast<qsizetype>(older.size())) +
                             QStringLiteral("|1枚|4行×5列"));
  QVERIFY(target->recording.calls() == commandLineRun(records[1], false, true));

  whenDialogShows("historyDialog",
                  [](QDialog& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("printBoth"))->click(); });
  target->recording.clear();
  QVERIFY(choose("BitBtn10", QStringLiteral("履歴…")));
  QVERIFY(target->recording.calls() == commandLineRun(records[0], true, true));
  QCOMPARE(history->read().size(), std::size_t{2});
}

// 番号から印刷: a code with one symbol mistyped is refused in the dialog,
// which stays open and says so; the right code prints its run.
void TestWindow::codePrintsItsRunAndRefusesATypo() {
  target->code = true;
  typeInto(sheets(), QStringLiteral("2"));
  press("BitBtn24");
  const RunRecord pressed = newest();
  target->code = false;  // a code comes from a sheet that carried it
  const std::string code = *codeOf(pressed);
  std::string typo = code;
  typo[0] = typo[0] == '7' ? '8' : '7';
  QString refusal;
  bool stayedOpen = false;
  whenDialogShows("codeDialog", [&](QDialog& dialog) {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("codeEdit"));
    edit->setText(QString::fromStdString(typo));
    dialog.findChild<QPushButton*>(QStringLiteral("printBoth"))->click();
    refusal = dialog.findChild<QLabel*>(QStringLiteral("codeMessage"))->text();
    stayedOpen = dialog.isVisible();
    edit->setText(QString::fromStdString(code).toLower());
    dialog.findChild<QPushButton*>(QStringLiteral("printBoth"))->click();
  });
  target->recording.clear();
  QVERIFY(choose("BitBtn2", QStringLiteral("番号から印刷…")));
  QVERIFY(stayedOpen);
  QVERIFY(refusal.contains(QStringLiteral("番号")));
  QCOMPARE(target->runs, 2);
  QVERIFY(target->recording.calls() == commandLineRun(pressed, true, true));

  // Nothing typed, or cancelled: nothing printed.
  whenDialogShows("codeDialog", [](QDialog& dialog) { dialog.reject(); });
  QVERIFY(choose("BitBtn2", QStringLiteral("番号から印刷…")));
  QCOMPARE(target->runs, 2);
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
