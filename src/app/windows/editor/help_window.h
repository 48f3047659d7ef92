#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace varnock {

/// The keyword of the language at a place in a line of program text: the
/// word of letters, digits and underscores around index (a character
/// position; the word just before it counts too), in capitals, when it is
/// a keyword; empty otherwise.
QString KeywordAt(const QString& line, int index);

/// The language reference shipped inside the program (the guide's
/// language page, Markdown), rendered in a window of its own that stays
/// open beside the simulator.
class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  /// Shows the window at the entry of keyword: the row of the guide's
  /// tables that names it, else its first mention; at the top when keyword
  /// is empty or not found. Returns whether the entry was found.
  bool ShowEntry(const QString& keyword);

 private:
  QTextBrowser* browser_;
};

}  // namespace varnock
