/*
 * Turns the bytes of a program file into editor text and back. Decoding tries strict UTF-8 first,
 * falls back to Latin-1 and reports the encoding and line break it found; encoding takes such an
 * encoding as a preference. Lines are split and joined as bytes, so editor text passes through an
 * 8-bit form first.
 */
#include "windows/editor/program_file.h"

#include <QStringDecoder>

#include "interpreter/program_text.h"

namespace varnock {
namespace {

// A character beyond U+FFFF is held as two surrogates, both above 0xFF, so it fails here as well.
bool FitsLatin1(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() > 0xFF) return false;
  }
  return true;
}

QStringDecoder Utf8Decoder() {
  // Stateless so that a truncated sequence at the end counts as an error;
  // ConvertInitialBom keeps a byte order mark as a character.
  return QStringDecoder(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless |
                            QStringConverter::Flag::ConvertInitialBom);
}

}  // namespace

QString DecodeUtf8KeepingMark(QByteArrayView bytes) {
  QStringDecoder utf8 = Utf8Decoder();
  return utf8.decode(bytes);
}

ProgramFileText DecodeProgramFile(QByteArrayView bytes) {
  const std::string_view raw(bytes.data(),
                             static_cast<std::size_t>(bytes.size()));
  ProgramFileText result;
  // Taken from the raw bytes, because the joining below puts LF in place of the file's own line
  // breaks.
  result.separator = std::string(DetectLineSeparator(raw));
  const std::string joined = JoinProgramLines(SplitProgramText(raw), "\n");
  const QByteArrayView view(joined.data(),
                            static_cast<qsizetype>(joined.size()));
  QStringDecoder utf8 = Utf8Decoder();
  // decode() returns a lazy object and the conversion to QString does the work, so hasError()
  // means something only after this line.
  QString text = utf8.decode(view);
  if (utf8.hasError()) {
    // One invalid sequence sends the whole file here: a lone 0xE9 becomes U+00E9.
    result.text = QString::fromLatin1(view);
    result.encoding = ProgramEncoding::kLatin1;
  } else {
    result.text = std::move(text);
    result.encoding = ProgramEncoding::kUtf8;
  }
  return result;
}

EncodedProgramLines EncodeProgramLines(const QString& text,
                                       ProgramEncoding preferred) {
  EncodedProgramLines result;
  // A single euro sign (U+20AC) moves the whole text to UTF-8, since toLatin1 would lose it.
  result.encoding = preferred == ProgramEncoding::kLatin1 && FitsLatin1(text)
                        ? ProgramEncoding::kLatin1
                        : ProgramEncoding::kUtf8;
  const QByteArray bytes = result.encoding == ProgramEncoding::kLatin1
                               ? text.toLatin1()
                               : text.toUtf8();
  result.lines = SplitProgramText(std::string_view(
      bytes.constData(), static_cast<std::size_t>(bytes.size())));
  return result;
}

QString JoinEditorLines(const QString& text, std::string_view separator) {
  const QByteArray bytes = text.toUtf8();
  const std::string joined = JoinProgramLines(
      SplitProgramText(std::string_view(
          bytes.constData(), static_cast<std::size_t>(bytes.size()))),
      separator);
  return DecodeUtf8KeepingMark(
      QByteArrayView(joined.data(), static_cast<qsizetype>(joined.size())));
}

}  // namespace varnock
