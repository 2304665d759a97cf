// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/window_failure.h"

#include <QStringList>

namespace hissan {

namespace {

using Kind = PrintFailure::Kind;

// Gives the sentence for each kind of failure. s, the failure's subject, is a printer name or a
// PDF file name, depending on the kind.
QString japaneseWhat(const PrintFailure& f) {
  const QString s = QString::fromStdString(f.subject);
  switch (f.kind) {
    case Kind::SchedulerDown:
      return QStringLiteral("印刷システム（CUPS）が動いていません。印刷システムを起動するか、"
                            "「プリンタ」ボタンでPDFファイルへの出力を選んでください。");
    case Kind::SchedulerSilent:
      return QStringLiteral("印刷システム（CUPS）が応答しません。印刷システムを再起動してから、"
                            "もう一度ボタンを押してください。");
    case Kind::SchedulerLost: return QStringLiteral("印刷の途中で印刷システム（CUPS）との接続が切れました。");
    case Kind::NoPrinter:
      return QStringLiteral("プリンタが1台も登録されていません。プリンタを追加するか、"
                            "「プリンタ」ボタンでPDFファイルへの出力を選んでください。");
    case Kind::NoDefaultPrinter:
      return QStringLiteral("既定のプリンタが決まっていません。「プリンタ」ボタンでプリンタを選んでください。");
    case Kind::UnknownPrinter:
      return QStringLiteral("プリンタ「%1」が見つかりません。「プリンタ」ボタンでプリンタを選び直してください。").arg(s);
    case Kind::PrinterStopped:
      return QStringLiteral("プリンタ「%1」が停止しています。プリンタを再開してから、もう一度ボタンを押してください。")
          .arg(s);
    case Kind::PrinterRejecting:
      // QString::arg replaces every %1, so the printer name fills both the sentence and the
      // cupsaccept command.
      return QStringLiteral("プリンタ「%1」が印刷ジョブを受け付けていません。端末でコマンド「cupsaccept %1」を実行するか、"
                            "デスクトップの設定の「プリンタ」でこのプリンタがジョブを受け付けるようにしてから、"
                            "もう一度ボタンを押してください。")
          .arg(s);
    case Kind::JobRefused: return QStringLiteral("プリンタ「%1」が印刷ジョブを受け付けませんでした。").arg(s);
    case Kind::FileUnusable:
      return QStringLiteral("PDFファイル「%1」を書き込めません。保存先のフォルダがあり、書き込めるか確かめてください。")
          .arg(s);
    case Kind::FileWriteFailed:
      return QStringLiteral("PDFファイル「%1」を書き込めませんでした。保存先の空き容量を確かめてください。"
                            "前からあったファイルはそのままです。")
          .arg(s);
    case Kind::Interrupted: return QStringLiteral("印刷を中止しました。");
  }
  // Reached only for a kind value that the switch does not name, which then gets the general
  // sentence alone.
  return QStringLiteral("印刷できませんでした。");
}

}  // namespace

QString japaneseMessage(const PrintFailure& f) {
  // Every message starts with the same general line, then the kind's own sentence after a blank
  // line.
  QString text = QStringLiteral("印刷できませんでした。\n\n") + japaneseWhat(f);
  // The count appears only when the failure knows how many sheets the run had. With 12 of 30 sent,
  // it reads "12 / 30 枚を送りました。".
  if (f.sheets > 0) text += QStringLiteral("\n\n%1 / %2 枚を送りました。").arg(f.sheetsSent).arg(f.sheets);
  // The printing or file system's own words stay as they are; the few this
  // program adds are said in Japanese, or not at all when the sentence
  // above already says them.
  QString detail = QString::fromStdString(f.detail);
  if (f.kind == Kind::SchedulerDown || f.kind == Kind::SchedulerSilent) detail.clear();
  if (!detail.isEmpty()) text += QStringLiteral("\n\n（%1）").arg(detail);
  // The printers the failure names come last, after any detail, joined by single spaces.
  if (!f.knownPrinters.empty()) {
    QStringList names;
    for (const std::string& name : f.knownPrinters) names << QString::fromStdString(name);
    text += QStringLiteral("\n\n（登録されているプリンタ: %1）").arg(names.join(u' '));
  }
  return text;
}

}  // namespace hissan
