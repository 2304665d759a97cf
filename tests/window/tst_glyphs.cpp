// SPDX-FileCopyrightText: 2026 The hissan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture buttons' glyphs, pixel by pixel against their diagrams.
#include <QImage>
#include <QtTest>

#include "problems/categories.h"
#include "problems/random_source.h"
#include "panel/buttons.h"
#include "window/glyphs.h"

using namespace hissan;

namespace {

// The first dividend square of a glyph's (first) diagram.
QPoint originOf(const GlyphFace& glyph) {
  const GlyphPoint o = glyphOrigin(glyph);
  return {o.x, o.y};
}

// Squares are 8 x 9 on a 12 px pitch; (col, row) counts from the first
// dividend square, the divisor sits at col -4/3 (16 px left).
QRect square(QPoint origin, int col, int row) { return {origin.x() + 12 * col, origin.y() + 12 * row, 8, 9}; }

bool filledWith(const QImage& image, QRect box, QColor colour) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.pixelColor(x, y) != colour) return false;
  return true;
}

bool empty(const QImage& image, QRect box) {
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (image.pixelColor(x, y).alpha() != 0) return false;
  return true;
}

QColor colourOf(QChar letter) {
  switch (letter.toLatin1()) {
    case 'M': return {128, 0, 0};
    case 'O': return {128, 128, 0};
    case 'G': return {135, 135, 135};
    default: return Qt::transparent;
  }
}

}  // namespace

class TestGlyphs : public QObject {
  Q_OBJECT
 private slots:
  void sizes_data();
  void sizes();
  void squaresFollowTheDiagram_data();
  void squaresFollowTheDiagram();
  void barsLieInTheGaps();
  void zerosAreOutlined();
  void lowerDiagramOfTheMix();
  void buttonsShowTheShapeOfTheirSets();
};

void TestGlyphs::sizes_data() {
  QTest::addColumn<char>("label");
  QTest::addColumn<QSize>("size");
  for (char c : {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}) QTest::addRow("%c", c) << c << QSize(58, 75);
  for (char c : {'i', 'j', 'k', 'l'}) QTest::addRow("%c", c) << c << QSize(57, 100);
  QTest::addRow("m") << 'm' << QSize(58, 200);
  QTest::addRow("n") << 'n' << QSize(57, 61);
  QTest::addRow("o") << 'o' << QSize(38, 47);
}

void TestGlyphs::sizes() {
  QFETCH(char, label);
  QFETCH(QSize, size);
  const GlyphFace* glyph = findGlyph(label);
  QVERIFY(glyph != nullptr);
  const QImage image = paintGlyph(*glyph);
  QCOMPARE(image.size(), size);
  QVERIFY(image.hasAlphaChannel());
  QVERIFY(empty(image, QRect(0, 0, 2, 2)));  // white is transparent
}

// The rows of two glyphs as written in the diagram table, the quotient
// first, with where their first dividend square lands (centred diagrams).
void TestGlyphs::squaresFollowTheDiagram_data() {
  QTest::addColumn<char>("label");
  QTest::addColumn<QPoint>("origin");
  QTest::addColumn<QStringList>("rows");
  // (a) 2 columns: 36 px wide in 58 -> left 11, first dividend square at 27;
  // 6 rows, 69 px high in 75 -> top 3.
  QTest::addRow("a") << 'a' << QPoint(27, 3) << QStringList{"MM", "MM", "M.", "OM", "OO", ".O"};
  // (j) 3 columns: 48 px in 57 -> left 4, square at 20; 8 rows, 93 in 100 -> top 3.
  QTest::addRow("j") << 'j' << QPoint(20, 3)
                     << QStringList{"MMM", "MMM", "M..", "GM.", "GM.", ".GM", ".GM", "..M"};
  // (o) 2 columns in 38 -> left 1, square at 17; 4 rows, 45 in 47 -> top 1.
  QTest::addRow("o") << 'o' << QPoint(17, 1) << QStringList{".M", "GM", "GM", ".M"};
}

void TestGlyphs::squaresFollowTheDiagram() {
  QFETCH(char, label);
  QFETCH(QPoint, origin);
  QFETCH(QStringList, rows);
  const GlyphFace& glyph = *findGlyph(label);
  QCOMPARE(originOf(glyph), origin);
  const QImage image = paintGlyph(glyph);
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) {
      const QRect box = square(origin, c, r);
      if (rows[r][c] == u'.')
        QVERIFY2(empty(image, box), qPrintable(QStringLiteral("row %1 col %2 should be empty").arg(r).arg(c)));
      else
        QVERIFY2(filledWith(image, box, colourOf(rows[r][c])),
                 qPrintable(QStringLiteral("row %1 col %2 should be %3").arg(r).arg(c).arg(rows[r][c])));
    }
  }
  // The divisor: one maroon square left of the dividend, the bracket between.
  QVERIFY(filledWith(image, QRect(origin.x() - 16, origin.y() + 12, 8, 9), QColor(128, 0, 0)));
  QVERIFY(empty(image, QRect(origin.x() - 16, origin.y(), 8, 9)));
}

void TestGlyphs::barsLieInTheGaps() {
  // (a): Q MM; D MM; M.; bar 1-2; OM; OO; bar 1-2; .O
  const GlyphFace& glyph = *findGlyph('a');
  const QImage image = paintGlyph(glyph);
  const QPoint o = originOf(glyph);
  const auto gapRow = [&](int afterRow) { return o.y() + 12 * afterRow + 10; };
  const QColor black(0, 0, 0);
  // Over the dividend (after Q), after the first product, after the second.
  for (int afterRow : {0, 2, 4}) {
    QVERIFY2(filledWith(image, QRect(o.x(), gapRow(afterRow), 20, 1), black), qPrintable(QString::number(afterRow)));
    QVERIFY(empty(image, QRect(o.x(), gapRow(afterRow) - 1, 20, 1)));  // one pixel thick
    QVERIFY(empty(image, QRect(o.x(), gapRow(afterRow) + 1, 20, 1)));
  }
  // No bar between rows that have none (D and its product, OM and OO).
  for (int afterRow : {1, 3}) QVERIFY(empty(image, QRect(o.x(), gapRow(afterRow), 20, 1)));
  // The bracket: black in the gap between divisor and dividend, on the D row.
  bool bracket = false;
  for (int x = o.x() - 8; x < o.x(); ++x) bracket = bracket || image.pixelColor(x, o.y() + 16) == black;
  QVERIFY(bracket);
}

void TestGlyphs::zerosAreOutlined() {
  // (n): Q M00; D M0M; M..; bar 1-3; ..M
  const GlyphFace& glyph = *findGlyph('n');
  const QImage image = paintGlyph(glyph);
  const QPoint o = originOf(glyph);
  QCOMPARE(o, QPoint(20, 8));  // 4 rows, 45 px in 61
  for (QPoint cell : {QPoint(1, 0), QPoint(2, 0), QPoint(1, 1)}) {
    const QRect box = square(o, cell.x(), cell.y());
    QVERIFY(empty(image, QRect(box.center(), QSize(2, 2))));  // hollow
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) ink += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
    QVERIFY2(ink >= 16, qPrintable(QString::number(ink)));  // a ring, not a dot
  }
  QVERIFY(filledWith(image, square(o, 0, 0), QColor(128, 0, 0)));
  QVERIFY(filledWith(image, square(o, 2, 1), QColor(128, 0, 0)));
  QVERIFY(filledWith(image, square(o, 2, 3), QColor(128, 0, 0)));
  QVERIFY(empty(image, square(o, 0, 3)));
}

void TestGlyphs::lowerDiagramOfTheMix() {
  // (m): upper Q .MM; D OMM; ... and 100 px below it the diagram of (i).
  const GlyphFace& glyph = *findGlyph('m');
  const QImage image = paintGlyph(glyph);
  const QPoint o = originOf(glyph);
  QCOMPARE(o, QPoint(21, 3));
  QVERIFY(empty(image, square(o, 0, 0)));
  QVERIFY(filledWith(image, square(o, 0, 1), QColor(128, 128, 0)));
  const QPoint lower = o + QPoint(0, 100);
  const QStringList rows{"MMM", "MMM", "M..", "OO.", "OO.", ".OO", ".OO", "..M"};
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 3; ++c)
      QVERIFY(rows[r][c] == u'.' ? empty(image, square(lower, c, r))
                                 : filledWith(image, square(lower, c, r), colourOf(rows[r][c])));
}

// The row of a diagram that starts with tag ("Q ", "D "), letters only.
QString diagramRow(std::string_view diagram, const char* tag) {
  for (const QString& row : QString::fromUtf8(diagram.data(), qsizetype(diagram.size())).split(u';')) {
    const QString t = row.trimmed();
    if (t.startsWith(QLatin1String(tag))) return t.mid(2);
  }
  return {};
}

// Each picture button's glyph is the shape of the working of the problems
// it prints: as many dividend digits as the D row has letters, a quotient
// standing over the columns the Q row fills, and 0 where the Q row has its
// outlined zeros. The mix and the basic facts draw more than one shape.
void TestGlyphs::buttonsShowTheShapeOfTheirSets() {
  int checked = 0;
  for (const CategoryButton& b : categoryButtons()) {
    if (b.face != ButtonFace::Glyph || b.glyph == 'm' || b.glyph == 'o') continue;
    const Category& c = categoryOf(b);
    const GlyphFace* glyph = findGlyph(b.glyph);
    QVERIFY(glyph != nullptr);
    const QString quotientRow = diagramRow(glyph->diagram, "Q ");
    const QString dividendRow = diagramRow(glyph->diagram, "D ");
    QCOMPARE(quotientRow.size(), dividendRow.size());
    ProblemState state(makeSeededRandomSource(11));
    c.generate(state);
    for (std::int32_t k = 1; k <= state.problemCount; ++k) {
      const DivisionProblem& p = state.slot(k);
      const QString dividend = QString::number(p.dividend);
      // The quotient right-aligned under the Q row: its last digit stands
      // over the dividend's last digit.
      const QString quotient = QString::number(p.quotient).rightJustified(quotientRow.size(), u'.');
      const QString where = QStringLiteral("%1 (%2): %3 ÷ %4").arg(QChar::fromLatin1(b.glyph)).arg(
          QString::fromUtf8(c.id.data(), qsizetype(c.id.size())), dividend, QString::number(p.divisor));
      QVERIFY2(dividend.size() == dividendRow.size(), qPrintable(where));
      QVERIFY2(quotient.size() == quotientRow.size(), qPrintable(where));
      for (int col = 0; col < quotientRow.size(); ++col) {
        QVERIFY2((quotientRow[col] == u'.') == (quotient[col] == u'.'), qPrintable(where));
        if (quotientRow[col] == u'0') QVERIFY2(quotient[col] == u'0', qPrintable(where));
      }
    }
    ++checked;
  }
  QCOMPARE(checked, 13);
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
