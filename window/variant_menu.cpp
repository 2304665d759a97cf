// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/variant_menu.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <string_view>

#include "problems/categories.h"

namespace hissan {
namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

int addVariantActions(QMenu& menu, const Category& category, const PressCategory& press) {
  const std::vector<const Category*> variants = variantsOf(category);
  if (variants.empty()) return 0;
  menu.addSection(QString::fromUtf8("仮商の修正の練習"));
  for (const Category* variant : variants) {
    QAction* action = menu.addAction(text(variant->description));
    action->setObjectName(text(variant->id));
    action->setToolTip(text(variant->tooltip));
    QObject::connect(action, &QAction::triggered, &menu, [press, variant] { press(*variant); });
  }
  return static_cast<int>(variants.size());
}

void attachVariantMenu(QPushButton& button, const Category& category, PressCategory press) {
  if (variantsOf(category).empty()) return;
  button.setToolTip(button.toolTip() +
                    QString::fromUtf8("\n右クリックすると、仮商（見当をつけた商）をなおす回数で分けた練習を選んで印刷できます。"));
  button.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&button, &QWidget::customContextMenuRequested, &button,
                   [&button, &category, press = std::move(press)](const QPoint& at) {
                     QMenu menu(&button);
                     addVariantActions(menu, category, press);
                     menu.exec(button.mapToGlobal(at));
                   });
}

}  // namespace hissan
