#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace varnock {

/// How the bytes of a program file map to the editor's characters.
enum class ProgramEncoding { kUtf8, kLatin1 };

/// A program file as the editor holds it.
struct ProgramFileText {
  QString text;                                       ///< lines joined by LF
  ProgramEncoding encoding = ProgramEncoding::kUtf8;  ///< how it was decoded
  std::string separator = "\r\n";                     ///< the file's line break
};

/// UTF-8 bytes as characters, a leading byte order mark included (plain
/// QString::fromUtf8 drops it).
QString DecodeUtf8KeepingMark(QByteArrayView bytes);

/// Reads a program file's bytes: UTF-8 when they are valid UTF-8 (a byte
/// order mark is kept as a character), else Latin-1, one byte a character.
ProgramFileText DecodeProgramFile(QByteArrayView bytes);

/// Editor text as the 8-bit lines of a file.
struct EncodedProgramLines {
  std::vector<std::string> lines;  ///< without line breaks
  ProgramEncoding encoding;        ///< the encoding actually used
};

/// The lines of editor text in the preferred encoding, or in UTF-8 when a
/// character does not fit Latin-1. A text ending with a line break gives one
/// more, empty, last line; an empty text gives none.
EncodedProgramLines EncodeProgramLines(const QString& text,
                                       ProgramEncoding preferred);

/// The lines of editor text joined by separator, with none after the last.
QString JoinEditorLines(const QString& text, std::string_view separator);

}  // namespace varnock
