#pragma once

#include <QString>
#include <QUrl>

// What the build says about the application: its version and the addresses it links to or sends
// to. Each address is a build setting (see src/core/CMakeLists.txt); one left empty is not shown
// and nothing is sent to it.
namespace BuildInfo {

// The short version ("0.1.0") and the build number; "Unknown" when the build gives none.
QString version();
QString buildNumber();

// The product's website ("Visit Website...", the About box).
QUrl website();
// The push service's phone application and its API documentation.
QUrl pushAppLink();
QUrl pushDocsLink();
// Where "Submit Debug Log" posts the report. Empty: submitting fails at once.
QString reportEndpoint();

} // namespace BuildInfo
