// The exception of the whole program: a failure with a German text that can be shown to the user as it is.
#pragma once

#include <QString>

#include <stdexcept>

class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()) {}
};

/// The text of any exception, for the error box and the log.
inline QString errorText(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}
