// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/svg_printer.h"

#include <algorithm>
#include <cmath>

#include "printing/pictures.h"

namespace hissan::web {

std::string xmlEscaped(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

SvgPrinter::SvgPrinter(std::int32_t pageWidth, std::int32_t pageHeight, FontMetrics font)
    : width_(pageWidth), height_(pageHeight), font_(std::move(font)) {}

void SvgPrinter::beginDoc(const DocumentTitle& title) {
  title_ = title.text();
  docStart_ = pages_.size();
  openPage();
}

void SvgPrinter::newPage() {
  closePage();
  openPage();
}

void SvgPrinter::endDoc() { closePage(); }

// An aborted document leaves no page behind, as a cancelled print job.
void SvgPrinter::abortDoc() {
  path_.clear();
  body_.clear();
  open_ = false;
  pages_.resize(docStart_);
}

void SvgPrinter::openPage() {
  body_.clear();
  open_ = true;
}

void SvgPrinter::closePage() {
  if (!open_) return;
  closePath();
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"page\" viewBox=\"0 0 " + w + " " + h +
                    "\" width=\"" + w + "\" height=\"" + h + "\" font-family=\"" + xmlEscaped(font_.cssFamily) +
                    "\" fill=\"black\">";
  svg += body_;
  svg += "</svg>";
  pages_.push_back({title_, std::move(svg)});
  body_.clear();
  open_ = false;
}

// The desktop measures the face at 1000 pixels and scales, so that ascent
// plus descent comes out at the asked height; the same sum here.
void SvgPrinter::setFont(const std::string&, std::int32_t height) {
  closePath();
  const double cellPerPixel = (font_.ascent + font_.descent) / font_.unitsPerEm;
  const double probeCell = 1000 * cellPerPixel;
  fontPixels_ = std::max(1, static_cast<int>(std::lround(std::max(1, height) * 1000 / probeCell)));
  baseline_ = fontPixels_ * font_.ascent / font_.unitsPerEm;
}

void SvgPrinter::textOut(std::int32_t x, std::int32_t y, const std::string& text) {
  closePath();
  char baseline[32];
  std::snprintf(baseline, sizeof baseline, "%.2f", y + baseline_);
  body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + baseline + "\" font-size=\"" +
           std::to_string(fontPixels_) + "\">" + xmlEscaped(text) + "</text>";
}

// A picture is an image element of its own rather than a <use> of a
// symbol: a sheet of 80 problems draws hundreds of digits, and each <use>
// costs the browser a copied tree (about 2.5 kB a picture).
void SvgPrinter::stretchPicture(PictureSlot slot, PixelRect r) {
  const PictureEntry* picture = pictureAt(slot);
  if (picture == nullptr) return;  // the empty scratch slot draws nothing
  closePath();
  const std::string box = "x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
                          std::to_string(r.right - r.left) + "\" height=\"" + std::to_string(r.bottom - r.top) + "\"";
  body_ += "<rect " + box + " fill=\"white\"/><image href=\"asset:" + std::string(picture->asset) + "\" " + box +
           " preserveAspectRatio=\"none\"/>";
}

void SvgPrinter::setPen(PenStyle style, std::int32_t width) {
  closePath();
  penStyle_ = style;
  penWidth_ = std::max<std::int32_t>(1, width);
}

void SvgPrinter::moveTo(std::int32_t x, std::int32_t y) {
  x_ = x;
  y_ = y;
}

// Strokes that go on from where the last one ended stay one path, so that
// the dots run on round a corner and joins are round, as on the desktop.
void SvgPrinter::lineTo(std::int32_t x, std::int32_t y) {
  if (path_.empty() || pathX_ != x_ || pathY_ != y_) {
    path_.append("M").append(std::to_string(x_)).append(" ").append(std::to_string(y_));
  }
  path_.append("L").append(std::to_string(x)).append(" ").append(std::to_string(y));
  x_ = pathX_ = x;
  y_ = pathY_ = y;
}

void SvgPrinter::closePath() {
  if (path_.empty()) return;
  const std::string w = std::to_string(penWidth_);
  body_ += "<path fill=\"none\" stroke=\"black\" stroke-width=\"" + w + "\" d=\"" + path_ + "\"";
  if (penStyle_ == PenStyle::Dotted) {
    // Dots one pen width long and two apart, with flat ends.
    body_ += " stroke-dasharray=\"" + w + " " + std::to_string(2 * penWidth_) + "\" stroke-linecap=\"butt\"/>";
  } else {
    body_ += " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }
  path_.clear();
}

}  // namespace hissan::web
