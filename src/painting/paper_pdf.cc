/*
 * Collects a PDF in memory and gives back its bytes. The resolution and page layout are set before
 * paint gets the writer, so it measures finished A4 pages.
 */
#include "painting/paper_pdf.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include "simulation/qt_image_work.h"

namespace varnock {

void SetUpPaper(QPagedPaintDevice& device) {
  constexpr double kMarginMillimetres = 15;
  device.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                  QMarginsF(kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres, kMarginMillimetres),
                  QPageLayout::Millimeter));
}

std::string PaperPdf(const QString& title,
                     const std::function<void(QPagedPaintDevice&)>& paint) {
  std::string pdf;
  RunQtImageWork([&] {
    QByteArray bytes;
    {
      // This block must close before bytes is read: the writer goes first, while its buffer still
      // stands, and ends the document as it goes.
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      QPdfWriter writer(&buffer);
      // As fine as a printer prints.
      writer.setResolution(300);
      writer.setTitle(title);
      writer.setCreator("varnock-sim");
      SetUpPaper(writer);
      paint(writer);
    }
    pdf = bytes.toStdString();
  });
  return pdf;
}

}  // namespace varnock
