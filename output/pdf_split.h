// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One PDF of several documents' pages cut into the documents: each a
// complete PDF of its own pages, with the objects they use copied as they
// are. Pictures, fonts and page contents keep the bytes the PDF engine
// compressed them to once, instead of being drawn and compressed again for
// every document.

#include <QByteArray>
#include <string>
#include <vector>

namespace hissan {

struct PdfPart {
  int pages = 1;       // consecutive pages, from where the part before ended
  std::string title;   // the document's title (Info /Title), UTF-8
};

// The documents, one per part, in order. The parts must cover every page.
// Throws PrintError when the PDF cannot be read or the parts do not fit it.
std::vector<QByteArray> splitPdf(const QByteArray& pdf, const std::vector<PdfPart>& parts);

}  // namespace hissan
