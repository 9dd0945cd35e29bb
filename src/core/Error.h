#pragma once

#include <exception>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The base of Orvik's error types. Each error has one user-facing description, fixed when the
// error is made (with any secret already taken out), and a category naming its kind for reports
// and logs. what() is the description in UTF-8.
class Error : public std::exception
{
public:
    QString localizedDescription() const { return description_; }
    // The error's type, for example "NUTClientError".
    virtual QString category() const = 0;
    const char* what() const noexcept override { return what_.constData(); }

protected:
    Error() = default;
    // Fixes the description; every text of `secrets` in it becomes "***REDACTED***".
    void setDescription(const QString& description, const QStringList& secrets = {});

private:
    QString description_;
    QByteArray what_;
};

// Replaces every secret in `text` by "***REDACTED***": as it is, percent-encoded (wholly or in
// part, either case) and backslash-escaped as in a quoted NUT argument; and any token value of a
// URL query too.
QString redactSecrets(QString text, const QStringList& secrets);
