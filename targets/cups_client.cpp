// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "targets/cups_client.h"

#include <cups/cups.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace hissan {

namespace {

using Kind = PrintFailure::Kind;

// Limit on making the connection in httpConnect2; waiting for answers is bounded separately by
// answerSeconds_.
constexpr int kConnectMilliseconds = 5000;
// The PDF is sent in pieces of this size, and the deadline is re-armed before each piece.
constexpr std::size_t kChunkBytes = 64 * 1024;

// The tests of a hung scheduler need not wait the whole time:
// HISSAN_TEST_CUPS_ANSWER_SECONDS shortens the wait, never lengthens it.
int answerSeconds() {
  const char* value = std::getenv("HISSAN_TEST_CUPS_ANSWER_SECONDS");
  // A missing or non-numeric value reads as 0, which falls back to the full limit.
  const int seconds = value != nullptr ? std::atoi(value) : 0;
  // Only 1 up to kCupsAnswerSeconds - 1 is taken, so "0" or a larger value gives
  // kCupsAnswerSeconds.
  return seconds >= 1 && seconds < kCupsAnswerSeconds ? seconds : kCupsAnswerSeconds;
}

struct IppFree {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFree>;

// "office/duplex" is the instance "duplex" of the queue "office".
std::string queueOf(const std::string& printer) { return printer.substr(0, printer.find('/')); }

std::string printerUri(const std::string& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.c_str());
  return uri;
}

// The status's name, then the scheduler's own message when it is non-empty and says something
// different, joined by ": ".
std::string systemText() {
  std::string text = ippErrorString(cupsLastError());
  if (const char* said = cupsLastErrorString(); said != nullptr && *said != '\0' && text != said) {
    text += ": ";
    text += said;
  }
  return text;
}

}  // namespace

// A constructed session always holds an open connection, because a failed connect throws
// SchedulerDown naming the server.
CupsSession::CupsSession() : answerSeconds_(answerSeconds()) {
  const std::string server = cupsServer();
  http_ = httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMilliseconds,
                       nullptr);
  if (http_ == nullptr) {
    throw OutputError(PrintFailure{.kind = Kind::SchedulerDown, .subject = server, .detail = "nothing answers at " + server});
  }
  // Checked every half second, so that the deadline holds to that.
  httpSetTimeout(http_, 0.5, &CupsSession::keepWaiting, &wait_);
}

CupsSession::~CupsSession() { httpClose(http_); }

// CUPS calls this while it waits; returning 0 abandons the request, and expired records that so
// lastFailure can report silence instead of the status the abandoned request left.
int CupsSession::keepWaiting(http_t*, void* data) {
  auto* wait = static_cast<Wait*>(data);
  wait->expired = std::chrono::steady_clock::now() >= wait->deadline;
  return wait->expired ? 0 : 1;
}

// Each request must call this first: otherwise the previous deadline, possibly already past, would
// cut the new wait short, and a stale expired flag would mislabel the new failure.
void CupsSession::arm() {
  wait_.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(answerSeconds_);
  wait_.expired = false;
}

// Expiry is checked before the status, so a timed-out request is reported as silence whatever
// status it left; any status not matched stays JobRefused with the system's text.
OutputError CupsSession::lastFailure(const std::string& printer) const {
  const ipp_status_t status = cupsLastError();
  PrintFailure f{.kind = Kind::JobRefused, .subject = printer, .detail = systemText()};
  if (wait_.expired) {
    f.kind = Kind::SchedulerSilent;
    f.detail = "no answer within " + std::to_string(answerSeconds_) + " seconds";
  } else if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) {
    f.kind = Kind::PrinterRejecting;
  } else if (status == IPP_STATUS_ERROR_NOT_FOUND) {
    f.kind = Kind::UnknownPrinter;
  } else if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL) {
    // The connection broke or could not be made again.
    f.kind = Kind::SchedulerLost;
  }
  return OutputError(std::move(f));
}

OutputError CupsSession::refusal(const std::string& printer) {
  const OutputError first = lastFailure(printer);
  const Kind kind = first.failure().kind;
  // Only the vague kinds are looked into further; a clear answer such as not found is returned as
  // it is.
  if (kind != Kind::JobRefused && kind != Kind::SchedulerLost) return first;
  // The answer to a refused job can be vague ("internal error: No such
  // file or directory" for a queue deleted since); the queue's own state
  // tells what happened, or the scheduler's silence does.
  try {
    const std::optional<PrinterState> state = this->printer(queueOf(printer));
    if (!state) return OutputError(PrintFailure{.kind = Kind::UnknownPrinter, .subject = printer, .detail = {}});
    if (!state->accepting) {
      return OutputError(PrintFailure{.kind = Kind::PrinterRejecting, .subject = printer, .detail = state->message});
    }
  } catch (const OutputError& now) {
    // If the follow-up query fails too, for example by timing out, its error replaces the first.
    return now;
  }
  // The queue exists and accepts jobs, so the original answer stands.
  return first;
}

// Lists every queue by name; only printer-name is requested.
std::vector<std::string> CupsSession::printers() {
  Ipp request(ippNewRequest(IPP_OP_CUPS_GET_PRINTERS));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  arm();
  Ipp response(cupsDoRequest(http_, request.release(), "/"));
  std::vector<std::string> names;
  // Not found without a timeout means the scheduler has no queues at all, which gives an empty
  // list, not an error.
  if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND && !wait_.expired) return names;  // no queue at all
  // Any status above IPP_STATUS_OK_CONFLICTING, which are the non-successful ones, counts as
  // failure; the subject is empty because no printer is involved.
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) throw lastFailure({});
  for (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-name", IPP_TAG_NAME); a != nullptr;
       a = ippFindNextAttribute(response.get(), "printer-name", IPP_TAG_NAME)) {
    names.emplace_back(ippGetString(a, 0, nullptr));
  }
  return names;
}

std::string CupsSession::defaultPrinter() {
  arm();
  // The default this user prints to, as lp and lpstat -d see it: LPDEST or
  // PRINTER, then ~/.cups/lpoptions, the system's lpoptions, and only then
  // the scheduler's default (cupsGetDefault2 asks the scheduler alone). The
  // printer is looked up on this connection, within its time limit.
  std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(cupsGetNamedDest(http_, nullptr, nullptr),
                                                            [](cups_dest_t* d) { cupsFreeDests(1, d); });
  // An instance is rejoined as "queue/instance", the form queueOf splits again.
  if (dest) return dest->instance != nullptr ? std::string(dest->name) + "/" + dest->instance : dest->name;
  // A null destination after the deadline passed means silence, not the absence of a default.
  if (wait_.expired) throw lastFailure({});
  const ipp_status_t status = cupsLastError();
  // None at all, or one that names no queue (any more): no default either way.
  if (status == IPP_STATUS_ERROR_NOT_FOUND || status <= IPP_STATUS_OK_CONFLICTING) return {};
  throw lastFailure({});
}

// None when the scheduler says the queue does not exist; a response missing an attribute keeps its
// default of not stopped and accepting.
std::optional<PrinterState> CupsSession::printer(const std::string& queue) {
  Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).c_str());
  static const char* const kWanted[] = {"printer-state", "printer-is-accepting-jobs", "printer-state-message"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  arm();
  Ipp response(cupsDoRequest(http_, request.release(), "/"));
  if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND && !wait_.expired) return std::nullopt;
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) throw lastFailure(queue);
  PrinterState state{.name = queue, .stopped = false, .accepting = true, .message = {}};
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
    // Only the stopped state counts; idle and processing printers are not stopped.
    state.stopped = ippGetInteger(a, 0) == IPP_PSTATE_STOPPED;
  }
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN)) {
    state.accepting = ippGetBoolean(a, 0) != 0;
  }
  // IPP_TAG_ZERO matches the attribute whatever its value tag, so text and name forms are both
  // read.
  if (ipp_attribute_t* a = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_ZERO)) {
    state.message = ippGetString(a, 0, nullptr);
  }
  return state;
}

// Unlike printer(), a not-found answer throws here; sizes and margins are read from
// media-col-default as IPP gives them, in hundredths of a millimetre.
std::optional<PrinterMedia> CupsSession::defaultMedia(const std::string& printer) {
  Ipp request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               printerUri(queueOf(printer)).c_str());
  static const char* const kWanted[] = {"media-col-default", "media-default"};
  ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  arm();
  Ipp response(cupsDoRequest(http_, request.release(), "/"));
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) throw lastFailure(printer);
  ipp_attribute_t* col = ippFindAttribute(response.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION);
  if (col == nullptr) return std::nullopt;
  ipp_t* media = ippGetCollection(col, 0);
  ipp_attribute_t* size = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
  if (size == nullptr) return std::nullopt;
  const auto number = [](ipp_t* in, const char* name) {
    ipp_attribute_t* a = ippFindAttribute(in, name, IPP_TAG_INTEGER);
    return a != nullptr ? ippGetInteger(a, 0) : 0;
  };
  PrinterMedia out;
  out.width = number(ippGetCollection(size, 0), "x-dimension");
  out.length = number(ippGetCollection(size, 0), "y-dimension");
  out.left = number(media, "media-left-margin");
  out.top = number(media, "media-top-margin");
  out.right = number(media, "media-right-margin");
  out.bottom = number(media, "media-bottom-margin");
  if (ipp_attribute_t* name = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO)) {
    out.name = ippGetString(name, 0, nullptr);
  }
  // A size without positive width and length is treated as no default media.
  if (out.width <= 0 || out.length <= 0) return std::nullopt;
  return out;
}

// An empty name means the user's default printer; when no printer can be found, the full list
// decides between NoPrinter and NoDefaultPrinter or UnknownPrinter.
PrinterState CupsSession::usablePrinter(const std::string& name) {
  std::string chosen = name.empty() ? defaultPrinter() : name;
  const auto fail = [&](Kind kind, std::string detail, std::vector<std::string> known = {}) {
    return OutputError(
        PrintFailure{.kind = kind, .subject = chosen, .detail = std::move(detail), .knownPrinters = std::move(known)});
  };
  std::optional<PrinterState> state;
  if (!chosen.empty()) state = printer(queueOf(chosen));
  if (!state) {
    const std::vector<std::string> all = printers();
    if (all.empty()) throw fail(Kind::NoPrinter, {});
    throw fail(chosen.empty() ? Kind::NoDefaultPrinter : Kind::UnknownPrinter, {}, all);
  }
  // Keeps the instance part that the lookup by queue dropped.
  state->name = chosen;
  // Rejection is checked before stopped, so a printer that is both is reported as rejecting.
  if (!state->accepting) throw fail(Kind::PrinterRejecting, state->message);
  if (state->stopped) throw fail(Kind::PrinterStopped, state->message);
  return *state;
}

void CupsSession::cancel(const std::string& queue, int job) {
  // Skipped when the scheduler timed out or is unavailable, since the cancel could only wait
  // again; its result is ignored.
  if (wait_.expired || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) return;  // nobody to tell
  arm();
  cupsCancelJob2(http_, queue.c_str(), job, 0);
}

// Asked by hand: cupsCreateJob looks the queue up again on a connection of
// its own, which waits a minute at a time on a scheduler that hangs.
int CupsSession::createJob(const std::string& queue, const std::string& title, const CupsOptions& options) {
  cups_option_t* list = nullptr;
  int count = 0;
  for (const auto& [name, value] : options) count = cupsAddOption(name.c_str(), value.c_str(), count, &list);
  Ipp request(ippNewRequest(IPP_OP_CREATE_JOB));
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(queue).c_str());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
  // The same list is encoded twice, once per group; each call adds only the options that belong to
  // that group.
  cupsEncodeOptions2(request.get(), count, list, IPP_TAG_OPERATION);
  cupsEncodeOptions2(request.get(), count, list, IPP_TAG_JOB);
  cupsFreeOptions(count, list);
  arm();
  Ipp response(cupsDoRequest(http_, request.release(), ("/printers/" + queue).c_str()));
  // Zero stands for no job, which submit turns into a refusal.
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) return 0;
  ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
  return id != nullptr ? ippGetInteger(id, 0) : 0;
}

// The steps run in order: create the job, start the document, write the pieces, finish; each step
// re-arms, so the deadline applies to each step, not to the whole send.
void CupsSession::submit(const std::string& printer, const std::string& title, const CupsOptions& options,
                         const char* pdf, std::size_t size) {
  const std::string queue = queueOf(printer);
  const int job = createJob(queue, title, options);
  if (job == 0) throw refusal(printer);
  // The refusal is worked out before the cancel, because the cancel request replaces cupsLastError
  // and would hide why the step failed; cancelling keeps a half-sent job out of the queue.
  const auto failed = [&] {
    const OutputError error = refusal(printer);
    cancel(queue, job);
    return error;
  };
  arm();
  if (cupsStartDocument(http_, queue.c_str(), job, title.c_str(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
    throw failed();
  }
  // For example, 150 KiB goes out as 64, 64 and 22 KiB, the last piece being whatever is left.
  for (std::size_t done = 0; done < size; done += kChunkBytes) {
    arm();
    if (cupsWriteRequestData(http_, pdf + done, std::min(kChunkBytes, size - done)) != HTTP_STATUS_CONTINUE) {
      throw failed();
    }
  }
  arm();
  // Finishing returns the job's IPP status, so a refusal of the whole document shows up here.
  if (cupsFinishDocument(http_, queue.c_str()) > IPP_STATUS_OK_CONFLICTING) throw failed();
}

}  // namespace hissan
