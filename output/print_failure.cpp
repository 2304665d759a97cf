// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/print_failure.h"

#include <QStringList>

namespace hissan {

namespace {

using Kind = PrintFailure::Kind;

std::string englishWhat(const PrintFailure& f) {
  const std::string& s = f.subject;
  switch (f.kind) {
    case Kind::SchedulerDown:
      return "the printing system (CUPS) is not running; start it, or print to a file with --pdf FILE";
    case Kind::SchedulerSilent:
      return "the printing system (CUPS) does not answer; it may be stuck: restart it, or print to a file with "
             "--pdf FILE";
    case Kind::SchedulerLost: return "the printing system (CUPS) went away during the run";
    case Kind::NoPrinter: return "no printer is installed; add one, or print to a file with --pdf FILE";
    case Kind::NoDefaultPrinter: return "no default printer is set; name one with --printer NAME";
    // For the printer and file kinds, subject is inserted as it stands, so an empty subject gives
    // empty quotes.
    case Kind::UnknownPrinter: return "printer '" + s + "' does not exist (any more)";
    case Kind::PrinterStopped:
      return "printer '" + s + "' is stopped; start it again (cupsenable " + s + ") and print again";
    case Kind::PrinterRejecting:
      return "printer '" + s + "' is not accepting jobs; let it accept them (cupsaccept " + s + ") and print again";
    case Kind::JobRefused: return "printer '" + s + "' refused the job";
    case Kind::FileUnusable: return "cannot write '" + s + "'";
    case Kind::FileWriteFailed: return "writing '" + s + "' failed; nothing was changed there";
    case Kind::Interrupted: return "interrupted by " + s;
  }
  // Reached only when kind holds a value that none of the cases above names; the same holds for
  // the Japanese fallback below.
  return "printing failed";
}

// Gives the same kinds in Japanese for the window. Where the English text suggests command-line
// options, this one points to the window's 「プリンタ」 button or asks the user to press the button
// again. Interrupted leaves the subject out.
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
      // The template has %1 twice, and a single arg() fills both with the printer's name.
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
  return QStringLiteral("印刷できませんでした。");
}

}  // namespace

// Joins the names with single spaces and no leading space, so {"a", "b"} gives "printers: a b". It
// is only called when the list is not empty.
std::string knownPrintersText(const PrintFailure& f) {
  std::string list;
  for (const std::string& name : f.knownPrinters) list += (list.empty() ? "" : " ") + name;
  return "printers: " + list;
}

// The parts come in a fixed order: what failed, then the system's detail, then the known printers,
// then the progress. The progress is only added when sheets > 0. For example, sent 2 and sheets 5
// adds "; 2 / 5 sheets reached the printer".
std::string englishMessage(const PrintFailure& f) {
  std::string text = englishWhat(f);
  if (!f.detail.empty()) text += " (" + f.detail + ")";
  if (!f.knownPrinters.empty()) text += " (" + knownPrintersText(f) + ")";
  if (f.sheets > 0) {
    text += "; " + std::to_string(f.sheetsSent) + " / " + std::to_string(f.sheets) + " sheets reached the printer";
  }
  return text;
}

QString japaneseMessage(const PrintFailure& f) {
  // Each further part goes after a blank line. The progress comes before the detail here, unlike
  // in the English text.
  QString text = QStringLiteral("印刷できませんでした。\n\n") + japaneseWhat(f);
  if (f.sheets > 0) text += QStringLiteral("\n\n%1 / %2 枚を送りました。").arg(f.sheetsSent).arg(f.sheets);
  // The printing or file system's own words stay as they are; the few this
  // program adds are said in Japanese, or not at all when the sentence
  // above already says them.
  QString detail = QString::fromStdString(f.detail);
  // These two sentences already say what the detail would, so it is dropped for them.
  if (f.kind == Kind::SchedulerDown || f.kind == Kind::SchedulerSilent) detail.clear();
  if (!detail.isEmpty()) text += QStringLiteral("\n\n（%1）").arg(detail);
  if (!f.knownPrinters.empty()) {
    QStringList names;
    for (const std::string& name : f.knownPrinters) names << QString::fromStdString(name);
    text += QStringLiteral("\n\n（登録されているプリンタ: %1）").arg(names.join(u' '));
  }
  return text;
}

// The English message is built once, here, and becomes the error's text. The failure itself is
// kept, so the Japanese message can be built from it later.
OutputError::OutputError(PrintFailure failure) : PrintError(englishMessage(failure)), failure_(std::move(failure)) {}

// This leaves the error unchanged. It returns a new one that is built again from a copy of the
// failure, so the English text also carries the progress. PrinterJobs::deliver uses it with the
// count of sheets already submitted.
OutputError OutputError::withProgress(std::int32_t sent, std::int32_t sheets) const {
  PrintFailure f = failure_;
  f.sheetsSent = sent;
  f.sheets = sheets;
  return OutputError(std::move(f));
}

}  // namespace hissan
