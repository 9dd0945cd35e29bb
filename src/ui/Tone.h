#pragma once

#include <QColor>
#include <QPalette>

// The named colours of the windows; each widget turns them into real colours with toneColour,
// so the pure logic that picks them needs no widget.
enum class Tone { Green, Orange, Red, Yellow, Blue, Purple, Indigo, Gray, Primary, Secondary };

// A colour that reads on the light and dark palettes alike.
inline QColor toneColour(Tone tone, const QPalette& palette = QPalette())
{
    switch (tone) {
    case Tone::Green:
        return QColor(0x2e, 0xa0, 0x43);
    case Tone::Orange:
        return QColor(0xe6, 0x7e, 0x00);
    case Tone::Red:
        return QColor(0xd7, 0x26, 0x1e);
    case Tone::Yellow:
        return QColor(0xc9, 0xa2, 0x00);
    case Tone::Blue:
        return QColor(0x1f, 0x6f, 0xd1);
    case Tone::Purple:
        return QColor(0x8e, 0x44, 0xad);
    case Tone::Indigo:
        return QColor(0x4b, 0x4b, 0xc8);
    case Tone::Gray:
        return QColor(0x8a, 0x8f, 0x94);
    case Tone::Primary:
        return palette.color(QPalette::WindowText);
    case Tone::Secondary:
        return palette.color(QPalette::PlaceholderText);
    }
    return palette.color(QPalette::WindowText);
}
