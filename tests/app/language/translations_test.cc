// The translations kept in the tree: every text of the sources has a
// finished translation in every language, and a translation keeps the
// placeholders of its source.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

namespace {

// One message of a .ts file; context and source together identify it, since the same source may
// occur in several contexts.
struct Message {
  QString context;
  QString source;
  /// One a plural form; empty when none is written.
  QStringList translations;
  bool unfinished = false;
};

// Reads the file as a stream: a context's name comes before its messages and holds for them until
// the next name. Problems are reported with EXPECT, as ASSERT cannot be used in a function that
// returns a value.
std::vector<Message> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      messages.push_back(Message{});
      messages.back().context = context;
    } else if (xml.name() == u"source") {
      // The default behaviour would raise an error at an element nested in the source text.
      messages.back().source =
          xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == u"translation") {
      Message& message = messages.back();
      const QStringView type = xml.attributes().value("type");
      // Vanished and obsolete entries count as unfinished too, so a text found again in the
      // sources cannot pass on a retired translation.
      message.unfinished =
          type == u"unfinished" || type == u"vanished" || type == u"obsolete";
      QString text;
      // Gathers characters up to the closing tag and cuts them at the end of each plural form.
      while (!(xml.isEndElement() && xml.name() == u"translation")) {
        xml.readNext();
        if (xml.isCharacters()) text += xml.text();
        if (xml.isEndElement() && xml.name() == u"numerusform") {
          message.translations << text;
          text.clear();
        }
      }
      // Without plural forms the whole text is the one translation, possibly an empty string.
      if (message.translations.isEmpty()) message.translations << text;
    }
  }
  EXPECT_FALSE(xml.hasError())
      << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QStringList TsFiles() {
  return QString(VARNOCK_TS_FILES).split(u'|', Qt::SkipEmptyParts);
}

QString Name(const Message& message) {
  return message.context + ": \"" + message.source.left(70) + "\"";
}

// The placeholders of a text, sorted: {0} of the core, %1 of Qt's tr().
QStringList Placeholders(const QString& text) {
  // Sorting lets a translation change the word order: "%2 by %1" and "%1 by %2" both give %1, %2.
  // Repeats are kept, so using a placeholder twice instead of once is a difference.
  static const QRegularExpression placeholder(R"(\{[0-9]\}|%[0-9]+|%n)");
  QStringList found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
    found << match.captured();
  }
  found.sort();
  return found;
}

// lupdate extracts the texts into a fresh file, of which only contexts and sources are used; each
// kept file is then searched for them. Entries that the sources no longer have are not reported.
TEST(TranslationsTest, EveryTextOfTheSourcesHasAFinishedTranslation) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fresh = dir.filePath("fresh_de.ts");
  QStringList arguments{"@" + QString(VARNOCK_LUPDATE_LIST)};
  // The options are separated by tabs, so one may contain spaces.
  arguments << QString(VARNOCK_LUPDATE_OPTIONS).split(u'\t');
  arguments << "-silent"
            << "-ts" << fresh;
  QProcess lupdate;
  lupdate.start(VARNOCK_LUPDATE, arguments);
  // Also false when lupdate could not be started.
  ASSERT_TRUE(lupdate.waitForFinished(120'000));
  ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().data();
  const std::vector<Message> texts = ReadTs(fresh);
  ASSERT_FALSE(texts.empty());
  for (const QString& ts : TsFiles()) {
    std::map<std::pair<QString, QString>, Message> kept;
    for (const Message& message : ReadTs(ts)) {
      kept[{message.context, message.source}] = message;
    }
    // Collected first, so that one failure lists everything a language lacks.
    QStringList missing;
    for (const Message& text : texts) {
      const auto found = kept.find({text.context, text.source});
      if (found == kept.end()) {
        missing << "not in the file: " + Name(text);
      } else if (found->second.unfinished ||
                 found->second.translations.join("").trimmed().isEmpty()) {
        missing << "unfinished: " + Name(text);
      }
    }
    EXPECT_TRUE(missing.isEmpty())
        << ts.toStdString() << " (run the update_translations target, then "
        << "translate):\n"
        << missing.join("\n").toStdString();
  }
}

TEST(TranslationsTest, ATranslationKeepsThePlaceholdersOfItsSource) {
  for (const QString& ts : TsFiles()) {
    for (const Message& message : ReadTs(ts)) {
      // The test above reports the unfinished ones that the sources still use.
      if (message.unfinished) continue;
      const QStringList wanted = Placeholders(message.source);
      for (const QString& translation : message.translations) {
        QStringList got = Placeholders(translation);
        // A plural form may say its number in words ("one wall").
        if (wanted.contains("%n") && !got.contains("%n")) got << "%n";
        // The added %n stands last, but wanted is sorted: with {0} in the source too, %n must come
        // before it.
        got.sort();
        EXPECT_EQ(got, wanted)
            << ts.toStdString() << ": " << Name(message).toStdString()
            << "\n  translated as \"" << translation.toStdString() << "\"";
      }
    }
  }
}

}  // namespace
