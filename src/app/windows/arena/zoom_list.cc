#include "windows/arena/zoom_list.h"

#include <QComboBox>
#include <QPalette>
#include <cmath>

#include "windows/arena/top_view.h"

namespace varnock {

void FillZoomList(QComboBox& list) {
  for (const double factor : kZoomFactors) {
    list.addItem(QString("%1 %").arg(std::lround(factor * 100)));
  }
  list.setCurrentIndex(kDefaultZoomItem);
}

void ShowZoomFactor(QComboBox& list, double factor) {
  for (std::size_t i = 0; i < kZoomFactors.size(); ++i) {
    if (std::abs(kZoomFactors[i] - factor) < 1e-9) {
      list.setCurrentIndex(static_cast<int>(i));
      return;
    }
  }
  // A list that allows no typing shows this text while no item is chosen,
  // in the colour of a choice rather than greyed out.
  QPalette palette = list.palette();
  palette.setColor(QPalette::PlaceholderText,
                   palette.color(QPalette::ButtonText));
  list.setPalette(palette);
  list.setPlaceholderText(QString("%1 %").arg(std::lround(factor * 100)));
  list.setCurrentIndex(-1);
}

}  // namespace varnock
