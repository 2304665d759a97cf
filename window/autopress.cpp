// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// HISSAN_AUTOPRESS: a script of presses and entries that the window plays
// once it shows, as a user would (see runMainWindow).
#include <QAbstractButton>
#include <QAction>
#include <algorithm>

#include "window/Unit1.h"
#include "window/window_controls.h"

namespace hissan {

bool TForm1::playScript(const QString& script) {
  for (const QString& step : script.split(u';', Qt::SkipEmptyParts)) {
    if (!playStep(step.trimmed())) {
      qWarning("HISSAN_AUTOPRESS: cannot do \"%s\"", qUtf8Printable(step));
      return false;
    }
  }
  return true;
}

bool TForm1::playStep(const QString& step) {
  if (const qsizetype gt = step.indexOf(u'>'); gt > 0) {
    auto* button = findChild<QAbstractButton*>(step.left(gt));
    const QList<QAction*> entries = button != nullptr ? button->actions() : QList<QAction*>();
    const auto entry = std::find_if(entries.begin(), entries.end(),
                                    [&](const QAction* a) { return a->text() == step.mid(gt + 1); });
    if (entry == entries.end()) return false;
    (*entry)->trigger();
    return true;
  }
  const qsizetype eq = step.indexOf(u'=');
  const QString target = eq < 0 ? step : step.left(eq);
  const QString text = eq < 0 ? QString() : step.mid(eq + 1);
  if (auto* box = findChild<SpinEdit*>(target); box != nullptr && eq >= 0) {
    box->setText(text);
    box->clampToRange();  // as when the focus moves on
    return true;
  }
  if (target == QLatin1String("RadioGroup1") && eq >= 0) {
    RadioGroup1->setItemIndex(text.toInt());
    return true;
  }
  auto* button = findChild<QAbstractButton*>(target);
  if (button == nullptr || (eq >= 0 && !button->isCheckable())) return false;
  if (eq >= 0)
    button->setChecked(text != QLatin1String("0"));
  else
    button->click();
  return true;
}

}  // namespace hissan
