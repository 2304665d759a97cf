// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/variant_menu.h"

#include <QAction>
#include <QWidget>
#include <string_view>

#include "problems/categories.h"
#include "window/qt_text.h"

namespace hissan {
namespace {


}  // namespace

int addVariantActions(QWidget& widget, const Category& category, const PressCategory& press) {
  const std::vector<const Category*> variants = variantsOf(category);
  // A category with no variants gets no separator either, so its menu is left as it was.
  if (variants.empty()) return 0;
  auto* section = new QAction(&widget);
  section->setSeparator(true);
  widget.addAction(section);
  for (const Category* variant : variants) {
    auto* action = new QAction(qtText(variant->description), &widget);
    action->setObjectName(qtText(variant->id));
    action->setToolTip(qtText(variant->tooltip));
    // press is copied into the lambda, so the caller's function object need not outlive the
    // action. The Category that variant points to must outlive it.
    QObject::connect(action, &QAction::triggered, &widget, [press, variant] { press(*variant); });
    widget.addAction(action);
  }
  return static_cast<int>(variants.size());
}

}  // namespace hissan
