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
#include "window/variant_menu.h"
#include "printing/grid.h"
#include "window/window_controls.h"
#include "window/window_fonts.h"

namespace hissan {
namespace {

// Windows faces; output/fonts.cpp and window_fonts.cpp map them onto
// installed ones.
const char* const kPGothic = "ＭＳ Ｐゴシック";
const char* const kGothic = "ＭＳ ゴシック";
const char* const kFixedSys = "FixedSys";
const char* const kPop = "HGP創英角ﾎﾟｯﾌﾟ体";

const QColor kGreen{0, 128, 0};
const QColor kMaroon{128, 0, 0};

constexpr int kOtherPreset = static_cast<int>(kGridPresets.size());  // "その他"

struct Header {
  const char* button;
  const char* caption;
  int left, top, width, height;
  const char* family;
};
constexpr std::array<Header, 4> kHeaders{{{"BitBtn19", "混合", 16, 8, 65, 33, kPGothic},
                                          {"BitBtn4", "大分類", 96, 8, 65, 33, kPGothic},
                                          {"BitBtn9", "小分類", 176, 8, 209, 33, kGothic},
                                          {"BitBtn11", "素過程", 472, 376, 65, 33, kPGothic}}};

QFont windowFont(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromUtf8(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

template <typename W>
W* place(W* widget, const char* objectName, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromUtf8(objectName));
  widget->setGeometry(left, top, width, height);
  return widget;
}

QString programTitle() { return QString::fromUtf8("hissan " HISSAN_VERSION " ― わり算の筆算プリント"); }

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

TForm1::TForm1(AppState& state, PrintTarget& target, PrintDialogs& dialogs, Notifier& notifier, QWidget* parent)
    : QWidget(parent), state_(state), target_(target), dialogs_(dialogs), notifier_(notifier) {
  installWindowFontSubstitutions();
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(programTitle());
  setFixedSize(551, 545);
  QIcon icon;
  for (const char* path : {":/assets/icon/hissan-16.png", ":/assets/icon/hissan-32.png", ":/assets/icon/hissan.svg"})
    icon.addFile(QString::fromLatin1(path));
  setWindowIcon(icon);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kGreen);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  setFont(windowFont(kPGothic, 12));
  buildOptions();
  buildPresetsAndTools();
  buildCategoryButtons();
}

void TForm1::buildOptions() {
  const auto label = [this](const char* objectName, const char* text, int top) {
    auto* l = place(new QLabel(QString::fromUtf8(text), this), objectName, 396, top, 16, 18);
    l->setFont(windowFont(kFixedSys, 19));
  };
  auto* spinStyle = new CompactSpinBoxStyle;
  spinStyle->setParent(this);
  const auto spin = [this, spinStyle](const char* objectName, const CountRange& range, int top) {
    auto* s = place(new SpinEdit(range.minimum, range.maximum, range.fallback, this), objectName, 416, top, 41, 26);
    s->setStyle(spinStyle);
    s->setFont(windowFont(kGothic, 16));
    setTextColour(s, QPalette::WindowText, Qt::black);  // the arrows, not white like the labels
    setTextColour(s, QPalette::ButtonText, Qt::black);
    return s;
  };
  label("Label3", "枚", 19);
  SpinEdit3 = spin("SpinEdit3", kSheetRange, 16);
  // Four digits of the face at 16 px are 32 px wide, the box leaves 26:
  // the digits are set narrower, at their full height.
  QFont narrow = SpinEdit3->font();
  narrow.setStretch(75);
  SpinEdit3->setFont(narrow);
  label("Label1", "行", 59);
  SpinEdit1 = spin("SpinEdit1", kRowRange, 56);
  label("Label2", "列", 99);
  SpinEdit2 = spin("SpinEdit2", kColumnRange, 96);

  auto* checkStyle = new CheckBoxStyle;
  checkStyle->setParent(this);
  const auto check = [this, checkStyle](const char* objectName, const char* text, int top, int width,
                                        const char* family, bool ticked) {
    auto* c = place(new QCheckBox(QString::fromUtf8(text), this), objectName, 400, top, width, 25);
    c->setStyle(checkStyle);
    c->setFont(windowFont(family, 19));
    c->setChecked(ticked);
    return c;
  };
  name = check("name", "名前", 128, 65, kFixedSys, true);
  CheckBox2 = check("CheckBox2", "縦線", 161, 65, kFixedSys, true);
  CheckBox3 = check("CheckBox3", "カット", 194, 57, kPGothic, true);
  // The stand-in face sets katakana a little wider than the Windows one.
  QFont cut = CheckBox3->font();
  cut.setLetterSpacing(QFont::AbsoluteSpacing, -1.5);
  CheckBox3->setFont(cut);
  CheckBox1 = check("CheckBox1", "答え", 227, 65, kFixedSys, false);
  CheckBox1->setToolTip(QString::fromUtf8("用紙の下に答えを印刷します。途中の計算までのせた解答は、"
                                          "「プリンタ」の画面の「オプション >>」を開いた「解答」タブで選べます。"));
}

void TForm1::buildPresetsAndTools() {
  const auto tool = [this](const char* objectName, const char* text, int top, const QIcon& icon) {
    auto* b = place(new QToolButton(this), objectName, 480, top, 57, 41);
    b->setText(QString::fromUtf8(text));
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setFont(windowFont(kPGothic, 11));
    setTextColour(b, QPalette::ButtonText, Qt::black);
    return b;
  };
  connect(tool("BitBtn1", "プリンタ", 8, QIcon(printerSetupPicture())), &QToolButton::clicked, this,
          &TForm1::BitBtn1Click);
  connect(tool("close", "閉じる", 56, style()->standardIcon(QStyle::SP_DialogCloseButton)), &QToolButton::clicked,
          this, &QWidget::close);

  QStringList items;
  for (const GridPreset& p : kGridPresets) items << QString::fromUtf8(p.caption);
  items << QString::fromUtf8("その他");
  RadioGroup1 = place(new RadioGroup(QString::fromUtf8("１枚あたり"), items, this), "RadioGroup1", 472, 104, 65, 257);
  RadioGroup1->setFont(windowFont(kGothic, 12));
  RadioGroup1->setItemIndex(static_cast<int>(kDefaultPreset));

  auto* footer = place(new QLabel(programTitle(), this), "Label4", 120, 528, 410, 12);
  footer->setFont(windowFont(kPGothic, 12));
  setTextColour(footer, QPalette::WindowText, QColor(255, 255, 0));

  // Connected last, so that setting the defaults runs no rule.
  connect(SpinEdit1, &SpinEdit::changed, this, &TForm1::SpinEdit1Change);
  connect(SpinEdit2, &SpinEdit::changed, this, &TForm1::SpinEdit2Change);
  connect(RadioGroup1, &RadioGroup::itemIndexChanged, this, &TForm1::RadioGroup1Click);
}

void TForm1::buildCategoryButtons() {
  for (const Header& h : kHeaders) {
    // Captions only: pressing them does nothing.
    auto* b = place(new QPushButton(QString::fromUtf8(h.caption), this), h.button, h.left, h.top, h.width, h.height);
    b->setFont(windowFont(h.family, 15, true));
    setTextColour(b, QPalette::ButtonText, QColor(128, 128, 128));
  }
  for (const Category& category : categories()) {
    if (!category.hasButton()) continue;  // the drills are in their buttons' menus
    const ButtonPlace& at = category.place;
    const std::string button(category.button);
    auto* b = place(new QPushButton(this), button.c_str(), at.left, at.top, at.width, at.height);
    b->setToolTip(QString::fromUtf8(category.tooltip.data(), static_cast<qsizetype>(category.tooltip.size())));
    if (at.face == ButtonFace::Glyph) {
      const GlyphFace* glyph = findGlyph(at.glyph);
      if (glyph == nullptr) qFatal("category %s names no glyph", button.c_str());
      b->setIcon(QIcon(QPixmap::fromImage(paintGlyph(*glyph))));
      b->setIconSize(QSize(glyph->width, glyph->height));
    } else {
      b->setText(QString::fromUtf8(category.caption.data(), static_cast<qsizetype>(category.caption.size())));
      b->setFont(windowFont(kPop, 15));
      setTextColour(b, QPalette::ButtonText, at.face == ButtonFace::MaroonCaption ? kMaroon : kGreen);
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
  button->setToolTip(button->toolTip() + QString::fromUtf8("\n右クリックでメニュー: ") + entries.join(u'、'));
}

void TForm1::SpinEdit1Change() {
  RadioGroup1->setItemIndex(kOtherPreset);
  // Each preset matches its own grid only, and the boxes are read anew for
  // every comparison because a selection here resets them through rule P.
  // A grid the teacher typed that is no preset (2 x 3, say) stays as typed.
  for (int k = 0; k < static_cast<int>(kGridPresets.size()); ++k) {
    const GridPreset& p = kGridPresets[static_cast<std::size_t>(k)];
    if (SpinEdit1->value() == p.rows && SpinEdit2->value() == p.columns) RadioGroup1->setItemIndex(k);
  }
}

void TForm1::RadioGroup1Click() {
  const int k = RadioGroup1->itemIndex();
  if (k < 0 || k >= static_cast<int>(kGridPresets.size())) return;  // "その他" keeps the grid
  const GridPreset p = kGridPresets[static_cast<std::size_t>(k)];
  SpinEdit1->setValue(p.rows);
  SpinEdit2->setValue(p.columns);
}

SheetOptions TForm1::sheetOptions() const {
  return SheetOptions{.name = name->isChecked(),
                      .answers = CheckBox1->isChecked(),
                      .guides = CheckBox2->isChecked(),
                      .illustration = CheckBox3->isChecked()};
}

}  // namespace hissan
