#pragma once
// The drawing surface of the sheets on a QPainter: the printer's page, a PDF
// page or an image in tests. Units are the painter's device pixels.

#include <QFont>
#include <QPen>
#include <QPointF>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "printing/surface.h"

class QPainter;

namespace hissan {

class TForm2;

class QtSurface : public DrawingSurface {
 public:
  explicit QtSurface(const TForm2& store);

  // The painter of the page being drawn; nullptr between documents. The
  // font and pen in force are carried over to a new painter.
  void attach(QPainter* painter);
  QPainter* painter() const { return painter_; }

  void setFont(const std::string& family, std::int32_t height) override;
  void textOut(std::int32_t x, std::int32_t y, const std::string& text) override;
  void stretchPicture(PictureSlot slot, PixelRect rect) override;
  void setPen(PenStyle style, std::int32_t width) override;
  void moveTo(std::int32_t x, std::int32_t y) override;
  void lineTo(std::int32_t x, std::int32_t y) override;

  // The font that setFont(family, height) selects: its pixel size is chosen
  // so that ascent + descent comes to height.
  QFont fontFor(const std::string& family, std::int32_t height);

 private:
  struct SizedFont {
    QFont font;
    qreal ascent = 0;
    qreal cellHeight = 0;
  };
  const SizedFont& sizedFont(const std::string& family, std::int32_t height);
  void requirePainter() const;

  const TForm2& store_;
  QPainter* painter_ = nullptr;
  // Fonts are sized once per (family, height); a sheet asks for the same
  // two or three hundreds of times.
  std::map<std::pair<std::string, std::int32_t>, SizedFont> fonts_;
  const SizedFont* font_ = nullptr;
  QPen pen_;
  QPointF current_;
};

}  // namespace hissan
