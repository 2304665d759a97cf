// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionComplex>
#include <algorithm>

namespace hissan {

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  // Without tracking, the base class leaves the text alone while typing;
  // this class alone decides what the text means.
  setKeyboardTracking(false);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  lineEdit()->setText(QString::number(value));
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
}

int SpinEdit::value() const {
  bool ok = false;
  const int v = lineEdit()->text().toInt(&ok, 10);
  return ok ? v : minimum_;
}

void SpinEdit::setValue(int v) {
  const QString text = QString::number(v);
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void SpinEdit::clampToRange() {
  bool ok = false;
  const int v = lineEdit()->text().toInt(&ok, 10);
  // Text that is no number stays as typed: it already counts as the minimum.
  if (ok) setValue(std::clamp(v, minimum_, maximum_));
}

void SpinEdit::setText(const QString& text) {
  QString checked = text;
  int pos = 0;
  if (validate(checked, pos) == QValidator::Acceptable) lineEdit()->setText(text);
}

QValidator::State SpinEdit::validate(QString& input, int&) const {
  // Digits with an optional sign, short enough never to overflow.
  static const QRegularExpression number(QStringLiteral("^[+-]?[0-9]{0,9}$"));
  return number.match(input).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

void SpinEdit::stepBy(int steps) {
  setValue(std::clamp(value() + steps, minimum_, maximum_));
  selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  StepEnabled enabled = StepNone;
  if (value() < maximum_) enabled |= StepUpEnabled;
  if (value() > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  clampToRange();
  QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
  // Only the arrows step, by one; the page keys would jump by ten.
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    event->ignore();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

QRect CompactSpinBoxStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                          const QWidget* widget) const {
  if (control != CC_SpinBox) return QProxyStyle::subControlRect(control, option, sub, widget);
  const QRect r = option->rect;
  const int frame = 1;  // the frame line; the style's padding inside it is given to the text
  const int arrowsLeft = r.width() - frame - kArrowWidth;
  const int half = r.height() / 2;
  switch (sub) {
    case SC_SpinBoxUp: return QRect(arrowsLeft, frame, kArrowWidth, half - frame);
    case SC_SpinBoxDown: return QRect(arrowsLeft, half, kArrowWidth, r.height() - half - frame);
    case SC_SpinBoxEditField: return QRect(frame, frame, arrowsLeft - frame, r.height() - 2 * frame);
    default: return QProxyStyle::subControlRect(control, option, sub, widget);
  }
}

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent) : QGroupBox(title, parent) {
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    // The group, not Qt's exclusivity, owns the selection, so that code and
    // clicks go through one path and re-entry is well defined.
    button->setAutoExclusive(false);
    connect(button, &QRadioButton::clicked, this, [this, i] {
      setItemIndex(i);
      showSelection();  // a click on the selected item must not untick it
    });
    buttons_.push_back(button);
  }
}

void RadioGroup::setItemIndex(int index) {
  if (index == index_ || index < 0 || index >= count()) return;
  index_ = index;
  showSelection();
  emit itemIndexChanged(index);
}

void RadioGroup::showSelection() {
  for (int i = 0; i < count(); ++i) item(i)->setChecked(i == index_);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  // Items share the height below the title evenly, like a fixed list.
  const int top = fontMetrics().height() + 2;
  const int pitch = std::max(1, (height() - top - 4) / std::max(1, count()));
  for (int i = 0; i < count(); ++i) item(i)->setGeometry(6, top + i * pitch, width() - 8, pitch);
}

}  // namespace hissan
