// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/key_option.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace hissan {

// The tab is made without a parent, so whoever receives it owns it; the check box and the note are
// its children and go with it.
QWidget* makeKeyOptionTab(bool ticked) {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("keyOptions"));
  tab->setWindowTitle(QString::fromUtf8("解答"));  // the tab's caption
  auto* box = new QCheckBox(QString::fromUtf8("解答（途中の計算つき）を印刷する"), tab);
  // keyOptionBox finds the box by this object name, so a new name here must be used there too.
  box->setObjectName(QStringLiteral("keyOption"));
  box->setChecked(ticked);
  auto* note = new QLabel(QString::fromUtf8("ボタンを押すと、問題の用紙のあとに、同じ並びで全部の問題を筆算で解いた"
                                            "解答を印刷します（用紙1枚につき1ページ、小さくなりすぎるときは2ページ以上）。"),
                          tab);
  note->setWordWrap(true);
  auto* layout = new QVBoxLayout(tab);
  layout->addWidget(box);
  layout->addWidget(note);
  layout->addStretch();
  return tab;
}

QCheckBox* keyOptionBox(const QWidget& tab) { return tab.findChild<QCheckBox*>(QStringLiteral("keyOption")); }

bool keyOptionTicked(const QWidget& tab) {
  // A tab without the box reads as unticked instead of failing.
  const QCheckBox* box = keyOptionBox(tab);
  return box != nullptr && box->isChecked();
}

}  // namespace hissan
