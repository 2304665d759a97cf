// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the printing system sets for a run to a printer: `jobs` jobs
// submitted one after another, as the program submits its sheets (create
// the job, send its document: two requests each), of a tiny PDF or of the
// file given. Prints the milliseconds for all of them and per job.
//   scheduler_floor QUEUE [jobs] [file.pdf]   (default 30 jobs of a tiny PDF)

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "targets/cups_client.h"

namespace {

// One empty A4 page.
constexpr char kTinyPdf[] =
    "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
    "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\ntrailer<</Root 1 0 R>>\n%%EOF\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scheduler_floor QUEUE [jobs] [file.pdf]\n");
    return 2;
  }
  const std::string queue = argv[1];
  const int jobs = argc > 2 ? std::stoi(argv[2]) : 30;
  std::string pdf(kTinyPdf);
  if (argc > 3) {
    std::ifstream in(argv[3], std::ios::binary);
    pdf.assign(std::istreambuf_iterator<char>(in), {});
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    hissan::CupsSession cups;
    for (int i = 1; i <= jobs; ++i) {
      cups.submit(queue, "floor " + std::to_string(i), {}, pdf.data(), pdf.size());
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.1f %.2f\n", took.count(), took.count() / jobs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "scheduler_floor: %s\n", e.what());
    return 1;
  }
  return 0;
}
