// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two controls of the main window whose behaviour Qt's own widgets do
// not have: an integer box that lets any number be typed and reports every
// keystroke, and a one-column list of presets whose selection is an index
// that code and clicks change alike.

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QProxyStyle>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace hissan {

// An integer box. Its value is its text read as a whole number, or the
// minimum when the text is not one (empty, a lone sign). Out-of-range
// numbers may be typed; they are replaced by the nearest bound when the box
// loses the focus (or clampToRange is called). changed() is emitted on every
// change of the text, keystroke or code, and only then.
class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

  int value() const;
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  // Shows v; no change (and no signal) when the text already reads so.
  void setValue(int v);
  void clampToRange();
  // Replaces the text as typing would (any text the box accepts).
  void setText(const QString& text);

  QValidator::State validate(QString& input, int& pos) const override;
  void stepBy(int steps) override;

 signals:
  void changed();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int minimum_;
  int maximum_;
};

// Spin box arrows narrower than the platform's, and the edit field reaching
// to the frame, so that a box 41 pixels wide has room for "1000".
class CompactSpinBoxStyle : public QProxyStyle {
 public:
  static constexpr int kArrowWidth = 9;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
};

// A framed column of radio buttons with one selected item. Selecting the
// item already selected is no change; any other selection, by a click or by
// setItemIndex, emits itemIndexChanged at once, before setItemIndex returns.
class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

  int itemIndex() const { return index_; }
  void setItemIndex(int index);
  QRadioButton* item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  int count() const { return static_cast<int>(buttons_.size()); }

 signals:
  void itemIndexChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showSelection();

  std::vector<QRadioButton*> buttons_;
  int index_ = -1;
};

}  // namespace hissan
