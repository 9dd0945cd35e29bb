#include "setup/NutConfigEdits.h"

#include <QList>
#include <QRegularExpression>

namespace {

const QByteArray writtenBy = "\t# Written by Orvik's NUT set-up (orvik-nut-setup)\n";

// The file's lines, each with its line break (the last one may have none).
QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf('\n', start);
        const qsizetype next = end < 0 ? text.size() : end + 1;
        lines.append(text.mid(start, next - start));
        start = next;
    }
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray text;
    for (const QByteArray& line : lines) {
        text += line;
    }
    return text;
}

// Text that ends with a line break, so that a line appended to it starts a line of its own.
QByteArray endingInNewline(QByteArray text)
{
    if (!text.isEmpty() && !text.endsWith('\n')) {
        text += '\n';
    }
    return text;
}

// The section name of a "[name]" line, if it is one.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    // A comment may follow the header, as anywhere in NUT's files.
    const qsizetype comment = line.indexOf('#');
    const QByteArray trimmed = (comment < 0 ? line : line.left(comment)).trimmed();
    if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    }
    return std::nullopt;
}

// `text` with the section `name` (its header line up to the next header) replaced by `section`,
// or `section` appended when there is none.
QByteArray withSection(const QByteArray& text, const QByteArray& name, const QByteArray& section)
{
    const QList<QByteArray> lines = linesOf(text);
    qsizetype first = -1;
    qsizetype end = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QByteArray> header = sectionName(lines[i]);
        if (!header) {
            continue;
        }
        if (first < 0 && *header == name) {
            first = i;
        } else if (first >= 0) {
            end = i;
            break;
        }
    }
    if (first < 0) {
        QByteArray result = endingInNewline(text);
        if (!result.isEmpty() && !result.endsWith("\n\n")) {
            result += '\n';
        }
        return result + section;
    }
    // The blank lines that part our section from the next stay where they were.
    qsizetype keptBlanks = end;
    while (keptBlanks > first + 1 && lines[keptBlanks - 1].trimmed().isEmpty()) {
        --keptBlanks;
    }
    QList<QByteArray> result = lines.mid(0, first);
    result.append(section);
    result.append(lines.mid(keptBlanks));
    return joined(result);
}

// The first word of a configuration line, before any blank or '=' (NUT's directives are
// case-sensitive); empty for a comment.
QByteArray directiveOf(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && trimmed[end] != ' ' && trimmed[end] != '\t' && trimmed[end] != '=') {
        ++end;
    }
    return trimmed.startsWith('#') ? QByteArray() : trimmed.left(end);
}

QByteArray quoted(const QString& value)
{
    // Values come from the plan's grammar or from the set-up itself: no quote or backslash in them.
    return '"' + value.toUtf8() + '"';
}

} // namespace

namespace NutConfigEdits {

QByteArray withUpsSection(const QByteArray& text, const SetupPlan& plan, const QString& driver)
{
    QByteArray section = "[" + plan.upsName.toUtf8() + "]\n" + writtenBy;
    section += "\tdriver = " + quoted(driver) + "\n\tport = \"auto\"\n";
    section += "\tvendorid = " + quoted(plan.vendorId) + "\n\tproductid = " + quoted(plan.productId) + "\n";
    if (!plan.serial.isEmpty()) {
        section += "\tserial = " + quoted(plan.serial) + "\n";
    }
    return withSection(text, plan.upsName.toUtf8(), section);
}

QByteArray withMode(const QByteArray& text, bool share)
{
    const QByteArray mode = share ? "MODE=netserver\n" : "MODE=standalone\n";
    QList<QByteArray> lines = linesOf(text);
    bool found = false;
    for (QByteArray& line : lines) {
        if (directiveOf(line) == "MODE") {
            line = found ? QByteArray() : mode; // one MODE line, where the first one was
            found = true;
        }
    }
    return found ? joined(lines) : endingInNewline(text) + mode;
}

QByteArray withListen(const QByteArray& text, bool share)
{
    const QByteArray listen =
        share ? QByteArray("LISTEN 0.0.0.0 3493\n") : QByteArray("LISTEN 127.0.0.1 3493\nLISTEN ::1 3493\n");
    QList<QByteArray> lines = linesOf(text);
    bool found = false;
    for (QByteArray& line : lines) {
        if (directiveOf(line) == "LISTEN") {
            line = found ? QByteArray() : listen; // the set-up's LISTEN lines where the first one was
            found = true;
        }
    }
    return found ? joined(lines) : endingInNewline(text) + listen;
}

QByteArray withUsers(const QByteArray& text, const QString& primaryPassword, const QString& orvikPassword,
                     bool orvikControls)
{
    const QByteArray primary = "[" + primaryUser.toUtf8() + "]\n" + writtenBy +
                               "\tpassword = " + quoted(primaryPassword) + "\n\tupsmon primary\n";
    QByteArray orvik = "[" + orvikUser.toUtf8() + "]\n" + writtenBy + "\tpassword = " + quoted(orvikPassword) +
                       "\n\tupsmon secondary\n";
    if (orvikControls) {
        orvik += "\tactions = SET\n\tinstcmds = ALL\n";
    }
    return withSection(withSection(text, primaryUser.toUtf8(), primary), orvikUser.toUtf8(), orvik);
}

QByteArray withMonitor(const QByteArray& text, const QString& upsName, const QString& primaryPassword,
                       bool restartAfterOutage)
{
    const QByteArray system = upsName.toUtf8() + "@localhost";
    const QByteArray monitor =
        "MONITOR " + system + " 1 " + primaryUser.toUtf8() + " " + quoted(primaryPassword) + " primary\n";
    QList<QByteArray> lines = linesOf(text);
    bool found = false;
    bool hasFlag = false;
    for (QByteArray& line : lines) {
        const QByteArray directive = directiveOf(line);
        hasFlag = hasFlag || directive == "POWERDOWNFLAG";
        if (directive != "MONITOR") {
            continue;
        }
        const QList<QByteArray> words = line.simplified().split(' ');
        const QByteArray watched = words.value(1);
        if (watched == system || watched == upsName.toUtf8() + "@127.0.0.1") {
            line = found ? QByteArray() : monitor;
            found = true;
        }
    }
    QByteArray result = found ? joined(lines) : endingInNewline(text) + monitor;
    if (restartAfterOutage && !hasFlag) {
        // Debian's shutdown hook reads this flag to tell the UPS to cut its output.
        result = endingInNewline(result) + "POWERDOWNFLAG \"/etc/killpower\"\n";
    }
    return result;
}

std::optional<QByteArray> sectionValue(const QByteArray& text, const QString& section, const QByteArray& key)
{
    bool inSection = false;
    for (const QByteArray& line : linesOf(text)) {
        if (const std::optional<QByteArray> header = sectionName(line)) {
            inSection = *header == section.toUtf8();
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        if (inSection && directiveOf(trimmed) == key) {
            QByteArray value = trimmed.mid(trimmed.indexOf('=') + 1).trimmed();
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
                value = value.mid(1, value.size() - 2);
            }
            return value;
        }
    }
    return std::nullopt;
}

bool hasSection(const QByteArray& text, const QString& section)
{
    for (const QByteArray& line : linesOf(text)) {
        if (sectionName(line) == section.toUtf8()) {
            return true;
        }
    }
    return false;
}

std::optional<QString> passwordOf(const QByteArray& upsdUsers, const QString& user)
{
    const QString password = QString::fromUtf8(sectionValue(upsdUsers, user, "password").value_or(QByteArray()));
    // Only a password the set-up could have written is taken over.
    if (QRegularExpression(QStringLiteral("^[A-Za-z0-9]{16,64}$")).match(password).hasMatch()) {
        return password;
    }
    return std::nullopt;
}

std::optional<QString> scannedDriver(const QByteArray& scannerOutput, const SetupPlan& plan)
{
    QString driver;
    QString vendor;
    QString product;
    std::optional<QString> found;
    const auto close = [&] {
        if (!found && vendor.compare(plan.vendorId, Qt::CaseInsensitive) == 0 &&
            product.compare(plan.productId, Qt::CaseInsensitive) == 0 && isSetupName(driver)) {
            found = driver;
        }
        driver.clear();
        vendor.clear();
        product.clear();
    };
    for (const QByteArray& line : linesOf(scannerOutput)) {
        if (sectionName(line)) {
            close();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            continue;
        }
        const QByteArray key = line.left(equals).trimmed();
        QString value = QString::fromUtf8(line.mid(equals + 1).trimmed());
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) {
            value = value.mid(1, value.size() - 2);
        }
        if (key == "driver") {
            driver = value;
        } else if (key == "vendorid") {
            vendor = value;
        } else if (key == "productid") {
            product = value;
        }
    }
    close();
    return found;
}

} // namespace NutConfigEdits
