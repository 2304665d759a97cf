// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <string>

#include "window/glyphs.h"
#include "window/qt_text.h"
#include "window/variant_menu.h"
#include "panel/buttons.h"
#include "panel/grid_boxes.h"
#include "panel/run_words.h"
#include "window/window_controls.h"
#include "window/window_fonts.h"
#include "window/window_warmup.h"

namespace hissan {
namespace {

using enum PanelFace;

// The Windows face; output/fonts.cpp and window_fonts.cpp map it onto an
// installed one.
QFont windowFont(PanelFace face, int pixels, bool bold = false) {
  QFont font(QString::fromUtf8(faceName(face)));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, Rgb colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, qtColour(colour));
  widget->setPalette(palette);
}

template <typename W>
W* place(W* widget, const char* objectName, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromUtf8(objectName));
  widget->setGeometry(left, top, width, height);
  return widget;
}

template <typename W>
W* place(W* widget, const char* objectName, PanelRect at) {
  return place(widget, objectName, at.left, at.top, at.width, at.height);
}

QString programTitle() {
  return qtText(kProgramTitle);
}

// Check boxes with the narrow gap between box and text of the faces the
// window was drawn for, so that "カット" fits its 57 px.
class CheckBoxStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_CheckBoxLabelSpacing) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

TForm1::TForm1(AppState& state, PrintTarget& target, PrintDialogs& dialogs, Notifier& notifier,
               HistoryStore* history, QWidget* parent)
    : QWidget(parent),
      state_(state),
      target_(target),
      presses_(this, state, target, dialogs, notifier, history, progressDialogs()) {
  installWindowFontSubstitutions();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(programTitle());
  setFixedSize(kPanelWidth, kPanelHeight);
  QIcon icon;
  for (const char* path : {":/assets/icon/hissan-16.png", ":/assets/icon/hissan-32.png", ":/assets/icon/hissan.svg"})
    icon.addFile(QString::fromLatin1(path));
  setWindowIcon(icon);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, qtColour(kPanelGreen));
  palette.setColor(QPalette::WindowText, qtColour(kWhite));
  setPalette(palette);
  setFont(windowFont(PGothic, 12));
  buildOptions();
  buildPresetsAndTools();
  buildCategoryButtons();
  updateLastPressEntries();
}

void TForm1::buildOptions() {
  auto* spinStyle = new CompactSpinBoxStyle;
  spinStyle->setParent(this);
  for (const NumberBox& box : numberBoxes()) {
    auto* l = place(new QLabel(QString::fromUtf8(box.label), this), box.labelName, kBoxLabelLeft, box.top + 3,
                    kBoxLabelWidth, kBoxLabelHeight);
    l->setFont(windowFont(FixedSys, 19));
    const CountRange& range = box.limits;
    auto* s = place(new SpinEdit(range.minimum, range.maximum, range.fallback, this), box.objectName, kBoxLeft,
                    box.top, kBoxWidth, kBoxHeight);
    s->setStyle(spinStyle);
    s->setFont(windowFont(Gothic, 16));
    setTextColour(s, QPalette::WindowText, kBlack);  // the arrows, not white like the labels
    setTextColour(s, QPalette::ButtonText, kBlack);
  }
  SpinEdit3 = findChild<SpinEdit*>(QStringLiteral("SpinEdit3"));
  SpinEdit1 = findChild<SpinEdit*>(QStringLiteral("SpinEdit1"));
  SpinEdit2 = findChild<SpinEdit*>(QStringLiteral("SpinEdit2"));
  // Four digits of the face at 16 px are 32 px wide, the box leaves 26:
  // the digits are set narrower, at their full height.
  QFont narrow = SpinEdit3->font();
  narrow.setStretch(75);
  SpinEdit3->setFont(narrow);

  auto* checkStyle = new CheckBoxStyle;
  checkStyle->setParent(this);
  for (const OptionBox& option : optionBoxes()) {
    auto* c = place(new QCheckBox(QString::fromUtf8(option.caption), this), option.objectName, kOptionLeft,
                    option.top, option.width, kOptionHeight);
    c->setStyle(checkStyle);
    c->setFont(windowFont(option.face, 19));
    c->setChecked(option.ticked);
    if (*option.tooltip != '\0') c->setToolTip(QString::fromUtf8(option.tooltip));
  }
  name = findChild<QCheckBox*>(QStringLiteral("name"));
  CheckBox2 = findChild<QCheckBox*>(QStringLiteral("CheckBox2"));
  CheckBox3 = findChild<QCheckBox*>(QStringLiteral("CheckBox3"));
  CheckBox1 = findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
  // The stand-in face sets katakana a little wider than the Windows one.
  QFont cut = CheckBox3->font();
  cut.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
  CheckBox3->setFont(cut);
}

void TForm1::buildPresetsAndTools() {
  const auto tool = [this](const ToolButton& at, const QIcon& icon) {
    auto* b = place(new QToolButton(this), at.objectName, at.rect);
    b->setText(QString::fromUtf8(at.caption));
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFont(windowFont(kToolFace, kToolPixels));
    setTextColour(b, QPalette::ButtonText, kBlack);
    return b;
  };
  connect(tool(kPrinterSetupButton, QIcon(printerSetupPicture())), &QToolButton::clicked, this,
          &TForm1::BitBtn1Click);
  connect(tool(kCloseButton, closeButtonIcon(*style())), &QToolButton::clicked, this, &QWidget::close);

  QStringList items;
  for (const GridPreset& p : kGridPresets) items << QString::fromUtf8(p.caption);
  items << QString::fromUtf8(kOtherPresetCaption);
  RadioGroup1 = place(new RadioGroup(QString::fromUtf8(kPresetListTitle), items, this), "RadioGroup1",
                      kPresetListRect);
  RadioGroup1->setFont(windowFont(Gothic, 12));
  RadioGroup1->setItemIndex(static_cast<int>(kDefaultPreset));

  auto* footer = place(new QLabel(programTitle(), this), "Label4", kFooterRect);
  footer->setFont(windowFont(PGothic, 12));
  setTextColour(footer, QPalette::WindowText, kFooterYellow);

  // Connected last, so that setting the defaults runs no rule.
  connect(SpinEdit1, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
  connect(SpinEdit2, &SpinEdit::changed, this, &TForm1::SpinEdit2Change);
  connect(RadioGroup1, &RadioGroup::itemIndexChanged, this, &TForm1::RadioGroup1Click);
}

void TForm1::buildCategoryButtons() {
  for (const HeaderCaption& h : headerCaptions()) {
    // Captions only: pressing them does nothing.
    auto* b = place(new QPushButton(QString::fromUtf8(h.caption), this), h.objectName, h.rect);
    b->setFont(windowFont(h.face, 15, true));
    setTextColour(b, QPalette::ButtonText, kHeaderGrey);
  }
  // The drills have no button: they are in their buttons' menus.
  for (const CategoryButton& at : categoryButtons()) {
    const Category& category = categoryOf(at);
    const std::string button(category.button);
    auto* b = place(new QPushButton(this), button.c_str(), at.rect);
    b->setToolTip(qtText(category.tooltip));
    if (at.face == ButtonFace::Glyph) {
      const GlyphFace* glyph = findGlyph(at.glyph);
      if (glyph == nullptr) qFatal("category %s names no glyph", button.c_str());
      b->setIcon(QIcon(QPixmap::fromImage(paintGlyph(*glyph))));
      b->setIconSize(QSize(glyph->width, glyph->height));
    } else {
      b->setText(qtText(category.caption));
      b->setFont(windowFont(kCaptionFace, kCaptionPixels));
      setTextColour(b, QPalette::ButtonText, captionColour(at.face));
    }
    connect(b, &QPushButton::clicked, this, [this, &category] { categoryClick(category); });
    buildCategoryMenu(b, category);
  }
}

void TForm1::buildCategoryMenu(QPushButton* button, const Category& category) {
  // The button's actions are its context menu, one action an entry.
  button->setContextMenuPolicy(Qt::ActionsContextMenu);
  const auto entry = [this, button](const char* text, auto choose) {
    auto* action = new QAction(QString::fromUtf8(text), button);
    connect(action, &QAction::triggered, this, choose);
    button->addAction(action);
  };
  entry("プレビュー", [this, &category] { previewClick(category); });
  QStringList entries{QString::fromUtf8("プレビュー")};
  // The 仮商 drills that vary this button's category, printed as a press.
  if (addVariantActions(*button, category, [this](const Category& variant) { categoryClick(variant); }) > 0)
    entries << QString::fromUtf8("仮商の修正の練習");
  // The sets printed before: this button's last, any from the history, or
  // one from the code on a sheet.
  auto* section = new QAction(button);
  section->setSeparator(true);
  button->addAction(section);
  entry("前回のセットをもう一度印刷", [this, &category] { lastPressClick(category, false); });
  lastPressEntries_.emplace_back(&category, button->actions().back());
  entry("前回のセットの解答だけ印刷", [this, &category] { lastPressClick(category, true); });
  lastPressEntries_.emplace_back(&category, button->actions().back());
  entry("履歴…", [this] { historyClick(); });
  entry("番号から印刷…", [this] { codeClick(); });
  entries << QString::fromUtf8("前回のセット・履歴・番号から印刷");
  button->setToolTip(button->toolTip() + QString::fromUtf8("\n右クリックでメニュー: ") + entries.join(u'、'));
}

void TForm1::SpinEdit1Change() {
  // Through "その他" first, so that the grid's own preset is selected anew
  // even when it was already: its RadioGroup1Click then writes the boxes
  // back as plain numbers (a typed "04" becomes "4").
  const GridBoxes typed{.rows = SpinEdit1->value(), .columns = SpinEdit2->value(), .preset = RadioGroup1->itemIndex()};
  RadioGroup1->setItemIndex(kOtherPreset);
  RadioGroup1->setItemIndex(afterGridTyped(typed).preset);
}

void TForm1::RadioGroup1Click() {
  const GridBoxes shown{.rows = SpinEdit1->value(), .columns = SpinEdit2->value(), .preset = RadioGroup1->itemIndex()};
  if (!isGridPreset(shown.preset)) return;  // "その他" leaves the boxes as typed
  const GridBoxes chosen = afterPresetChosen(shown, shown.preset);
  // Rows first, then columns: each box's change runs SpinEdit1Change.
  SpinEdit1->setValue(chosen.rows);
  SpinEdit2->setValue(chosen.columns);
}

SheetOptions TForm1::sheetOptions() const {
  return SheetOptions{.name = name->isChecked(),
                      .answers = CheckBox1->isChecked(),
                      .guides = CheckBox2->isChecked(),
                      .illustration = CheckBox3->isChecked()};
}

}  // namespace hissan
