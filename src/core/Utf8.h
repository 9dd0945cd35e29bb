#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringDecoder>

// The text of `bytes` when they are valid UTF-8 as a whole; nothing otherwise.
inline std::optional<QString> decodeStrictUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        return std::nullopt;
    }
    return text;
}
