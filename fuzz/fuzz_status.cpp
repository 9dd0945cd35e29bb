// The status builder takes any variable table ("name<TAB>value" lines of the input), and the
// status it builds comes back equal from its own JSON.
#include "FuzzCheck.h"
#include "nut/UPSStatus.h"

#include <cstddef>
#include <cstdint>
#include <QJsonDocument>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    VariableTable variables;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0) {
            variables.insert(line.left(tab), line.mid(tab + 1));
        }
    }
    const UPSStatus status =
        UPSStatus::fromVariables(variables, QStringLiteral("ups"), QDateTime::fromSecsSinceEpoch(1767225600, Qt::UTC));
    const QByteArray json = status.toJson();
    const QJsonDocument document = QJsonDocument::fromJson(json);
    FUZZ_CHECK(document.isObject(), "JSON: %s", json.constData());
    const std::optional<UPSStatus> back = UPSStatus::fromJson(document.object());
    FUZZ_CHECK(back && back->toJson() == json, "JSON: %s", json.constData());
    return 0;
}
