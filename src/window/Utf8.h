// The one crossing between the logic's UTF-8 byte strings and Qt's strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

inline QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string U8(const QString &s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}
