// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/pdf_split.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <numeric>

#include "printing/surface.h"

namespace hissan {

namespace {

// The part's pages as a PDF of their own. Streams are written as they were
// read: compressed ones stay compressed, nothing is compressed anew.
QByteArray partPdf(QPDF& whole, const std::vector<QPDFPageObjectHelper>& pages, std::size_t first,
                   const PdfPart& part) {
  // emptyPDF gives a document with no pages; addPage with false copies each page out of the whole,
  // with the objects it refers to.
  QPDF out;
  out.emptyPDF();
  QPDFPageDocumentHelper outPages(out);
  for (std::size_t i = first; i < first + static_cast<std::size_t>(part.pages); ++i) outPages.addPage(pages[i], false);
  // Only an indirect Info dictionary is carried over, copied and retitled; without one the part
  // has no Info.
  QPDFObjectHandle info = whole.getTrailer().getKey("/Info");
  if (info.isIndirect() && info.isDictionary()) {
    QPDFObjectHandle own = out.copyForeignObject(info);
    own.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(part.title));
    out.getTrailer().replaceKey("/Info", own);
  }
  QPDFWriter writer(out);
  writer.setOutputMemory();
  // No decoding and no new compression: every stream keeps the bytes and filters it was read with.
  writer.setDecodeLevel(qpdf_dl_none);
  writer.setCompressStreams(false);
  // The part declares at least the whole's version, so nothing it copied claims a newer one.
  writer.setMinimumPDFVersion(whole.getPDFVersion());
  writer.write();
  const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
  return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), static_cast<qsizetype>(written->getSize()));
}

}  // namespace

std::vector<QByteArray> splitPdf(const QByteArray& pdf, const std::vector<PdfPart>& parts) {
  try {
    QPDF whole;
    whole.setSuppressWarnings(true);
    // A damaged PDF is not patched: qpdf throws, and the catch below reports that as a PrintError.
    whole.setAttemptRecovery(false);
    whole.processMemoryFile("sheets", pdf.constData(), static_cast<std::size_t>(pdf.size()));
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(whole).getAllPages();
    // Parts of 3 and 2 pages need a 5-page PDF; any other count stops before a part is written.
    const int wanted = std::accumulate(parts.begin(), parts.end(), 0, [](int n, const PdfPart& p) { return n + p.pages; });
    if (static_cast<std::size_t>(wanted) != pages.size()) {
      throw PrintError("the PDF has " + std::to_string(pages.size()) + " pages, not the " + std::to_string(wanted) +
                       " of its documents");
    }
    std::vector<QByteArray> documents;
    documents.reserve(parts.size());
    // Parts of 3 and 2 pages take pages 0 to 2, then 3 to 4.
    std::size_t first = 0;
    for (const PdfPart& part : parts) {
      documents.push_back(partPdf(whole, pages, first, part));
      first += static_cast<std::size_t>(part.pages);
    }
    return documents;
  } catch (const PrintError&) {
    throw;
  } catch (const std::exception& e) {
    throw PrintError(std::string("cannot cut the PDF into its documents: ") + e.what());
  }
}

}  // namespace hissan
