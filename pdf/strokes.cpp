// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf/strokes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "pdf/pdf_file.h"

namespace hissan::pdf {
namespace {

// The dots of the dotted pen, in pen widths: one on, two off.
constexpr double kDotOn = 1.0;
constexpr double kDotOff = 2.0;

// Coordinates are whole device pixels: the tests below are exact.
std::int64_t cross(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) { return ax * by - ay * bx; }
std::int64_t dot(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by) { return ax * bx + ay * by; }

// The dash pattern of one line standing for strokes `length` long and
// `gap` apart, each dotted from its own start as a stroke of its own is.
std::string runPattern(double width, double length, double gap) {
  const double dots[2] = {kDotOn * width, kDotOff * width};
  std::vector<double> pattern;
  for (double at = 0; at < length;) {
    const double dash = std::min(dots[pattern.size() % 2], length - at);
    pattern.push_back(dash);
    at += dash;
  }
  if (pattern.size() % 2 == 1) {
    pattern.push_back(gap);
  } else {
    pattern.back() += gap;
  }
  std::string out = "[";
  for (double d : pattern) out.append(out.size() > 1 ? " " : "").append(number(d));
  return out + "]0 d\n";
}

struct Path {
  std::string ops;
  std::int32_t x = 0, y = 0;  // where it stands
  void line(std::int32_t fx, std::int32_t fy, std::int32_t tx, std::int32_t ty) {
    Operands o(ops);
    if (ops.empty() || x != fx || y != fy) o << fx << " " << fy << " m ";
    o << tx << " " << ty << " l\n";
    x = tx;
    y = ty;
  }
};

}  // namespace

std::string strokeOperators(const std::vector<Stroke>& strokes, PenStyle style, std::int32_t width) {
  if (strokes.empty()) return {};
  const std::int32_t ox = strokes.front().fromX, oy = strokes.front().fromY;
  Path single;
  std::map<std::pair<double, double>, Path> runs;  // by stroke length and gap
  const std::size_t n = strokes.size();
  // A stroke that a joined one goes on from keeps its own path: the dots
  // run on round the corner.
  auto alone = [&](std::size_t i) { return !strokes[i].joined && (i + 1 == n || !strokes[i + 1].joined); };
  for (std::size_t i = 0; i < n;) {
    const Stroke& first = strokes[i];
    const std::int64_t sx = first.toX - first.fromX, sy = first.toY - first.fromY;
    const std::int64_t squared = dot(sx, sy, sx, sy);
    std::size_t end = i + 1;
    std::int64_t px = 0, py = 0;
    if (style == PenStyle::Dotted && end < n && alone(i) && alone(end) && squared > 0) {
      px = strokes[end].fromX - first.fromX;
      py = strokes[end].fromY - first.fromY;
      if (cross(sx, sy, px, py) == 0 && dot(sx, sy, px, py) > squared) {
        while (end < n && alone(end) && strokes[end].toX - strokes[end].fromX == sx &&
               strokes[end].toY - strokes[end].fromY == sy && strokes[end].fromX - strokes[end - 1].fromX == px &&
               strokes[end].fromY - strokes[end - 1].fromY == py) {
          ++end;
        }
      }
    }
    if (end - i < 2) {
      single.line(first.fromX - ox, first.fromY - oy, first.toX - ox, first.toY - oy);
      i += 1;
      continue;
    }
    const double length = std::sqrt(double(squared));
    const double gap = std::sqrt(double(dot(px, py, px, py))) - length;
    const Stroke& last = strokes[end - 1];
    Path& run = runs[{length, gap}];
    Operands(run.ops) << first.fromX - ox << " " << first.fromY - oy << " m " << last.toX - ox << " "
                      << last.toY - oy << " l\n";
    i = end;
  }
  std::string out;
  Operands o(out);
  // Dots one pen width long and two apart, with flat ends; solid lines with
  // round ends and joins, so that the bracket's short strokes meet without
  // notches.
  o << "q 1 0 0 1 " << ox << " " << oy << " cm\n" << width
    << (style == PenStyle::Dotted ? " w 0 J 2 j\n" : " w 1 J 1 j\n");
  if (!single.ops.empty()) {
    if (style == PenStyle::Dotted) o << "[" << width << " " << 2 * width << "]0 d\n";
    o << single.ops << "S\n";
  }
  for (const auto& [key, run] : runs) o << runPattern(width, key.first, key.second) << run.ops << "S\n";
  o << "Q\n";
  return out;
}

}  // namespace hissan::pdf
