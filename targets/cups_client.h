// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printing system (CUPS) spoken to directly, so that every answer is
// checked and no wait lasts long: a scheduler that accepts the connection
// but never answers (stopped, hung) costs at most kCupsAnswerSeconds per
// request, then a clear failure.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/print_failure.h"

typedef struct _http_s http_t;

namespace hissan {

// How long one request may go without a byte of answer.
inline constexpr int kCupsAnswerSeconds = 10;

struct PrinterState {
  std::string name;
  bool stopped = false;
  bool accepting = true;
  std::string message;  // what the printer or its administrator says, may be empty
};

using CupsOptions = std::vector<std::pair<std::string, std::string>>;

// The paper a printer prints on unless told otherwise, and the part of it
// the printer can print on: in hundredths of a millimetre, as IPP gives
// them.
struct PrinterMedia {
  std::string name;  // "iso_a4_210x297mm"; empty when the printer names none
  std::int32_t width = 0;
  std::int32_t length = 0;
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;  // margins
};

class CupsSession {
 public:
  // Connects to the scheduler the user's settings name (CUPS_SERVER,
  // client.conf, else the local one). Throws OutputError (SchedulerDown).
  CupsSession();
  ~CupsSession();
  CupsSession(const CupsSession&) = delete;
  CupsSession& operator=(const CupsSession&) = delete;

  // The queues, in the scheduler's order. Throws OutputError.
  std::vector<std::string> printers();
  // The printer a run goes to: the one named, or the default when name is
  // empty. Throws OutputError for every reason it cannot take jobs now.
  PrinterState usablePrinter(const std::string& name);
  // The printer's default paper and margins (media-col-default); nothing
  // when it says none. Throws OutputError.
  std::optional<PrinterMedia> defaultMedia(const std::string& printer);
  // One job of one PDF document. Throws OutputError; a job that was
  // created but not completed is cancelled when the scheduler still answers.
  void submit(const std::string& printer, const std::string& title, const CupsOptions& options, const char* pdf,
              std::size_t size);

 private:
  struct Wait {
    std::chrono::steady_clock::time_point deadline;
    bool expired = false;
  };
  static int keepWaiting(http_t* http, void* wait);
  void arm();
  std::optional<PrinterState> printer(const std::string& queue);
  std::string defaultPrinter();
  // The failure the last request ended in, as seen by the printer's user.
  OutputError lastFailure(const std::string& printer) const;
  // The failure a job ended in, asking the queue when the answer was vague.
  OutputError refusal(const std::string& printer);
  void cancel(const std::string& queue, int job);
  // The new job's id, or 0 when the scheduler refused it.
  int createJob(const std::string& queue, const std::string& title, const CupsOptions& options);

  http_t* http_ = nullptr;
  int answerSeconds_;
  Wait wait_;
};

}  // namespace hissan
