// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's dialogs about printing (Qt's), beside the target they set up.

#include <QString>
#include <functional>

#include "targets/print_target.h"

class QWidget;

namespace hissan {

// Draws the sheets of a preview on a printer; with key, their worked answer
// key after them.
using PreviewDraw = std::function<void(Printer& printer, bool key)>;

// The window's dialogs about printing, for the target they set up.
class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // The print set-up dialog; what the user confirms becomes the target of
  // later runs. Returns false when the user cancelled.
  virtual bool setup(QWidget* parent) = 0;
  // Shows the sheets that draw puts on a printer in a print preview titled
  // title, laid out for this target's printer and paper, and returns when
  // it closes. The preview calls draw to show the sheets and again to print
  // them when the user prints from it (one document, a page per sheet), so
  // draw must give the same sheets every time. The key follows them as
  // answerKey() says, or as the 解答 tab of the preview's own print dialog
  // says once changed there. Throws PrintError when drawing or printing
  // from the preview failed.
  virtual void preview(QWidget* parent, const QString& title, const PreviewDraw& draw) = 0;
};

// A target that brings its own dialogs, as the program's does.
class DialogPrintTarget : public PrintTarget, public PrintDialogs {};

}  // namespace hissan
