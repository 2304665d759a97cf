// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/run_dialogs.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string_view>
#include <utility>
#include <variant>

#include "printing/run_code.h"
#include "problems/categories.h"
#include "window/qt_text.h"

namespace hissan {
namespace {


// How a teacher knows the run: the category's caption, or its short
// description when it has none; a problems file by its name.
QString whatOf(const RunRecord& record) {
  // A problems file wins over the category, so a record with both shows only the file name. An id
  // that findCategory does not know is shown as the raw id, so such a record still gets a readable
  // row.
  if (!record.problemsFile.empty()) return QString::fromUtf8("問題ファイル %1").arg(qtText(record.problemsFile));
  const Category* category = findCategory(record.category);
  if (category == nullptr) return qtText(record.category);
  return qtText(category->caption.empty() ? category->description : category->caption);
}

// One string per header column, in the order of the labels set in the constructor. The time is
// seconds since the epoch, shown in local time. A record of 30 sheets on a 4-row, 3-column grid
// reads "30枚" and "4行×3列", and the last column stays empty without a key.
QStringList rowOf(const RunRecord& record) {
  return {QDateTime::fromSecsSinceEpoch(record.time).toString(QStringLiteral("yyyy/MM/dd HH:mm")), whatOf(record),
          QString::fromUtf8("%1枚").arg(record.sheets),
          QString::fromUtf8("%1行×%2列").arg(record.rows).arg(record.columns),
          record.key ? QString::fromUtf8("解答つき") : QString()};
}

// Action-role buttons sit beside the close button. The objectName lets each one be looked up by
// name with findChild.
QPushButton* addButton(QDialogButtonBox& box, const char* label, const char* name) {
  auto* button = box.addButton(QString::fromUtf8(label), QDialogButtonBox::ActionRole);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

HistoryDialog::HistoryDialog(std::vector<RunRecord> records, QWidget* parent)
    : QDialog(parent), records_(std::move(records)), list_(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("historyDialog"));
  setWindowTitle(QString::fromUtf8("履歴"));
  list_->setObjectName(QStringLiteral("historyList"));
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QString::fromUtf8("日時"), QString::fromUtf8("種類"), QString::fromUtf8("枚数"),
                          QString::fromUtf8("並び"), QString::fromUtf8("解答")});
  // Items go in the order of records_, so a top-level index in the list is also an index into
  // records_. Both updateButtons and choose rely on this.
  for (const RunRecord& record : records_) new QTreeWidgetItem(list_, rowOf(record));
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* buttons = new QDialogButtonBox(this);
  printButtons_ = {addButton(*buttons, "用紙を印刷", "printSheets"), addButton(*buttons, "解答だけ印刷", "printKey"),
                   addButton(*buttons, "用紙と解答を印刷", "printBoth")};
  connect(printButtons_[0], &QPushButton::clicked, this, [this] { choose({.sheets = true, .key = false}); });
  connect(printButtons_[1], &QPushButton::clicked, this, [this] { choose({.sheets = false, .key = true}); });
  connect(printButtons_[2], &QPushButton::clicked, this, [this] { choose({.sheets = true, .key = true}); });
  buttons->addButton(QString::fromUtf8("閉じる"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::currentItemChanged, this, &HistoryDialog::updateButtons);
  auto* layout = new QVBoxLayout(this);
  if (records_.empty()) layout->addWidget(new QLabel(QString::fromUtf8("まだ印刷したセットはありません。"), this));
  layout->addWidget(list_);
  layout->addWidget(buttons);
  if (!records_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
  // An empty history needs this call. No item is ever current there, so no currentItemChanged
  // arrives, and this call is what disables the three print buttons (row -1).
  updateButtons();
  resize(560, 360);
}

void HistoryDialog::updateButtons() {
  const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  // A row is printable only when choiceOf can turn its record back into a run. Otherwise the
  // record can be seen, but all three print buttons stay off.
  const bool printable = row >= 0 && choiceOf(records_[static_cast<std::size_t>(row)]).has_value();
  for (QPushButton* button : printButtons_) button->setEnabled(printable);
}

void HistoryDialog::choose(RunParts parts) {
  const int row = list_->currentItem() != nullptr ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
  // The row is checked again rather than trusting the button state. So chosen_ only ever holds a
  // record that choiceOf accepts, and it stays empty when nothing was chosen.
  if (row < 0 || !choiceOf(records_[static_cast<std::size_t>(row)])) return;
  chosen_ = records_[static_cast<std::size_t>(row)];
  parts_ = parts;
  accept();
}

CodeDialog::CodeDialog(QWidget* parent) : QDialog(parent), code_(new QLineEdit(this)), message_(new QLabel(this)) {
  setObjectName(QStringLiteral("codeDialog"));
  setWindowTitle(QString::fromUtf8("番号から印刷"));
  auto* prompt = new QLabel(QString::fromUtf8("用紙のいちばん下に印刷された番号を入力してください。"), this);
  prompt->setWordWrap(true);
  code_->setObjectName(QStringLiteral("codeEdit"));
  code_->setPlaceholderText(QString::fromUtf8("例: HB6A-DU2F-X879-8Q"));
  message_->setObjectName(QStringLiteral("codeMessage"));
  message_->setWordWrap(true);
  // Only the label's WindowText role changes, so the message is drawn in dark red.
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);
  message_->setPalette(palette);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* sheets = addButton(*buttons, "用紙を印刷", "printSheets");
  QPushButton* key = addButton(*buttons, "解答だけ印刷", "printKey");
  QPushButton* both = addButton(*buttons, "用紙と解答を印刷", "printBoth");
  connect(sheets, &QPushButton::clicked, this, [this] { choose({.sheets = true, .key = false}); });
  connect(key, &QPushButton::clicked, this, [this] { choose({.sheets = false, .key = true}); });
  connect(both, &QPushButton::clicked, this, [this] { choose({.sheets = true, .key = true}); });
  buttons->addButton(QString::fromUtf8("キャンセル"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(code_);
  layout->addWidget(message_);
  layout->addWidget(buttons);
  setMinimumWidth(480);
}

void CodeDialog::choose(RunParts parts) {
  // The typed text goes in as UTF-8. The reading is either a RunChoice or something else, and only
  // a RunChoice closes the dialog.
  const RunCodeReading reading = readCodeFromSheet(code_->text().toStdString());
  if (const auto* choice = std::get_if<RunChoice>(&reading)) {
    run_ = *choice;
    parts_ = parts;
    accept();
    return;
  }
  // When the code does not read, run_ is left unset and the dialog stays open with this message
  // under the edit.
  message_->setText(
      QString::fromUtf8("この番号は読めません。打ちまちがいがないか、用紙の番号をもう一度確かめてください。"));
  adjustSize();  // room for the message
  // Focusing the edit and selecting all of its text lets the next keystrokes replace the wrong
  // code outright.
  code_->setFocus();
  code_->selectAll();
}

}  // namespace hissan
