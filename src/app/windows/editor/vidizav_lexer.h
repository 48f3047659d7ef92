#pragma once

#include <Qsci/qscilexercustom.h>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>
#include <vector>

namespace varnock {

/// The styles of the VIDIZAV highlighter. Only keywords (bold) and comments
/// (grey background) look different; the others keep the normal look and
/// exist so that the tokens can be told apart.
enum VidizavStyle : int {
  kVidizavDefault = 0,
  kVidizavComment = 1,
  kVidizavKeyword = 2,
  kVidizavString = 3,
  kVidizavNumber = 4,
  kVidizavIdentifier = 5,
};

/// The share of the text's colour in the background of comments.
inline constexpr double kVidizavCommentShade = 0.12;

/// Whether word is one of the language's keywords, written in capitals as
/// the language reads them.
bool IsVidizavKeyword(std::string_view word);

/// The style of each byte of one line (without its line break).
std::vector<VidizavStyle> StyleVidizavLine(std::string_view line);

/// The VIDIZAV highlighter (object name "SynVIDIZAVSyn"): keywords in bold,
/// ";" comments on a grey background, apostrophe strings.
class VidizavLexer : public QsciLexerCustom {
  Q_OBJECT

 public:
  /// font is the editor's font; keywords get its bold form.
  explicit VidizavLexer(const QFont& font, QObject* parent = nullptr);

  /// Gives every style the new font, keywords its bold form.
  void SetFont(const QFont& font);
  /// Gives every style the text and background of the desktop's palette
  /// (Text on Base), comments a shade of the text on it.
  void SetPalette(const QPalette& palette);

  const char* language() const override;
  QString description(int style) const override;
  QFont defaultFont(int style) const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  /// Every byte from "!" up to 255: words end only at blanks and controls.
  const char* wordCharacters() const override;
  void styleText(int start, int end) override;

 private:
  QFont font_;
  QColor text_{Qt::black};
  QColor paper_{Qt::white};
};

}  // namespace varnock
