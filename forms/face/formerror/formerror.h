#pragma once

#include <QString>

#include <stdexcept>

/// A form that cannot be built from its description. Its message is one line: a line break in
/// what it quotes, a value's, say, stands in it as a backslash and n.
class FormError : public std::runtime_error
{
public:
    /// The message, made one line, which what() gives in UTF-8.
    explicit FormError(const QString &message)
        : std::runtime_error(oneLine(message).toStdString())
    {
    }

private:
    static QString oneLine(QString message)
    {
        message.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        for (const char16_t lineBreak : {u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'})
            message.replace(QChar(lineBreak), QStringLiteral("\\n"));
        return message;
    }
};
