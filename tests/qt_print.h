// Qt's strings print as their text in GoogleTest's messages, rather than as
// byte dumps of the object ("2-byte object <6E-00>").
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// In the global namespace, with QString, so that GoogleTest finds them.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}
