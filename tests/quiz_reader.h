// quiz.xml read back as Moodle's importer reads its parts: each question's
// type, name, category, text, answers with their fractions, pictures and
// whether one answer is chosen.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vector>

namespace grafokhod {

struct QuizQuestion {
    QString type;
    QString name;
    QString category;
    QString text;  // the question's HTML, unescaped once by the reader
    QString feedback;  // the general feedback's HTML, likewise
    QList<QPair<double, QString>> answers;  // fraction, text (HTML unescaped once by the reader)
    QList<QByteArray> pictures;  // decoded from base64
    bool single = false;  // <single>true</single>
};

inline std::vector<QuizQuestion> readQuiz(const QByteArray& xml, QString& error)
{
    std::vector<QuizQuestion> questions;
    QXmlStreamReader reader(xml);
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            if (reader.name() == QStringLiteral("question"))
                questions.push_back(
                    {reader.attributes().value(QStringLiteral("type")).toString(), {}, {}, {}, {}, {}, {}});
            else if (reader.name() == QStringLiteral("answer"))
                questions.back().answers.append(
                    qMakePair(reader.attributes().value(QStringLiteral("fraction")).toDouble(), QString()));
            else if (reader.name() == QStringLiteral("file"))
                questions.back().pictures << QByteArray::fromBase64(reader.readElementText().toLatin1()),
                    path.removeLast();
        } else if (reader.isEndElement()) {
            path.removeLast();
        } else if (reader.isCharacters() && !reader.isWhitespace() && !questions.empty()) {
            const QString text = reader.text().toString();
            const QString at = path.join('/');
            if (at.endsWith(QStringLiteral("question/name/text")))
                questions.back().name = text;
            else if (at.endsWith(QStringLiteral("category/text")))
                questions.back().category = text;
            else if (at.endsWith(QStringLiteral("questiontext/text")))
                questions.back().text = text;
            else if (at.endsWith(QStringLiteral("generalfeedback/text")))
                questions.back().feedback = text;
            else if (at.endsWith(QStringLiteral("answer/text")))
                questions.back().answers.back().second = text;
            else if (at.endsWith(QStringLiteral("question/single")))
                questions.back().single = text == QStringLiteral("true");
        }
    }
    if (reader.hasError())
        error = reader.errorString();
    return questions;
}

}  // namespace grafokhod
