/*
 * Converts names to bytes with QFile's encoding, and bytes back to text with the local 8-bit one.
 */
#include "windows/common/path_bytes.h"

#include <QFile>

namespace varnock {

std::string PathBytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

QString FromPathBytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(),
                                static_cast<qsizetype>(text.size()));
}

}  // namespace varnock
