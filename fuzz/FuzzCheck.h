#pragma once

#include <cstdio>
#include <cstdlib>
#include <QString>

// A property that must hold for every input; a violation aborts, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition, ...)                                                                                     \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property violated: %s\n", #condition);                                               \
            std::fprintf(stderr, __VA_ARGS__);                                                                         \
            std::fputc('\n', stderr);                                                                                  \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// Text a NUT server could put in a value: no control characters (upsd never sends them).
inline bool isPlainText(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.isSurrogate() || c == QChar::ReplacementCharacter) {
            return false;
        }
    }
    return true;
}
