#pragma once

#include <QString>

#include <stdexcept>

// A form that cannot be built from its description.
class FormError : public std::runtime_error
{
public:
    explicit FormError(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }
};
