/*
 * Supplies the icons of the edit commands, from the desktop theme first and otherwise from
 * pictures painted here. EditActionIcon finds the theme's name by the enum's value and passes
 * DrawnIcon's picture as the fallback, so the picture is painted on each call even if the theme
 * has its own. DrawnIcon gives the drawing functions a painter on a transparent pixmap, and their
 * coordinates are pixels of that kSize square.
 */
#include "windows/common/edit_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace varnock {
namespace {

constexpr int kSize = 16;

// A curved arrow pointing left; mirrored for redo.
void DrawUndo(QPainter& p, bool mirrored) {
  if (mirrored) {
    // Flipping alone would put the picture left of the pixmap. Moving the origin to the right edge
    // first maps x to 16 - x, so the arrow's tip at 1 lands at 15.
    p.translate(kSize, 0);
    p.scale(-1, 1);
  }
  p.setPen(QPen(QColor(0x20, 0x50, 0xA0), 2));
  QPainterPath curve;
  curve.moveTo(4, 6);
  curve.cubicTo(10, 3, 15, 7, 12, 13);
  p.drawPath(curve);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x20, 0x50, 0xA0));
  p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 2), QPointF(6, 10)}));
}

void DrawCut(QPainter& p) {
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.5));
  p.drawLine(QPointF(4, 1), QPointF(10.5, 11));
  p.drawLine(QPointF(12, 1), QPointF(5.5, 11));
  p.setPen(QPen(QColor(0xB0, 0x20, 0x20), 1.5));
  p.drawEllipse(QRectF(1.5, 10.5, 4, 4));
  p.drawEllipse(QRectF(10.5, 10.5, 4, 4));
}

void DrawPage(QPainter& p, const QRectF& page) {
  p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
  p.setBrush(Qt::white);
  p.drawRect(page);
  // Text lines, kept clear of the bottom edge: a page from 1.5 to 11.5 gets them at 4.5, 7 and
  // 9.5, as the next would pass 10.5.
  for (double y = page.top() + 3; y < page.bottom() - 1; y += 2.5) {
    p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
  }
}

void DrawCopy(QPainter& p) {
  DrawPage(p, QRectF(1.5, 1.5, 8, 10));
  // Painted second, so that its white fill covers the overlapped corner of the first page.
  DrawPage(p, QRectF(6.5, 4.5, 8, 10));
}

void DrawPaste(QPainter& p) {
  p.setPen(QPen(QColor(0x60, 0x40, 0x20), 1));
  p.setBrush(QColor(0xC0, 0x90, 0x50));
  p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
  p.setBrush(QColor(0x80, 0x80, 0x80));
  p.drawRect(QRectF(4.5, 1.5, 4, 2));
  DrawPage(p, QRectF(6.5, 6.5, 8, 8));
}

void DrawDelete(QPainter& p) {
  p.setPen(QPen(QColor(0xC0, 0x10, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 3), QPointF(13, 13));
  p.drawLine(QPointF(13, 3), QPointF(3, 13));
}

QIcon DrawnIcon(EditIcon icon) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  switch (icon) {
    case EditIcon::kUndo:
      DrawUndo(painter, false);
      break;
    case EditIcon::kRedo:
      DrawUndo(painter, true);
      break;
    case EditIcon::kCut:
      DrawCut(painter);
      break;
    case EditIcon::kCopy:
      DrawCopy(painter);
      break;
    case EditIcon::kPaste:
      DrawPaste(painter);
      break;
    case EditIcon::kDelete:
      DrawDelete(painter);
      break;
  }
  // Painting ends before the pixmap is copied into the icon.
  painter.end();
  return QIcon(pixmap);
}

// The desktop theme's names, in the order of EditIcon.
constexpr const char* kThemeNames[] = {"edit-undo",  "edit-redo",
                                       "edit-cut",   "edit-copy",
                                       "edit-paste", "edit-delete"};

}  // namespace

QIcon EditActionIcon(EditIcon icon) {
  return QIcon::fromTheme(kThemeNames[static_cast<int>(icon)], DrawnIcon(icon));
}

}  // namespace varnock
