#pragma once

#include <QString>

// Where the tests find the source tree, the programs under test and the screenshot folder. Only
// TestPaths.cpp is compiled with these paths, so the other test files are the same from any
// checkout and a compiler cache serves them to a clone in another folder.
QString sourcePath(const QString& relative);
QString screenshotDirectory();
QString orvikProgram();
QString probeProgram();
