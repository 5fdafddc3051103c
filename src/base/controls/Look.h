// The colours, font and glyphs that all windows share.
#pragma once

#include <QColor>
#include <QPixmap>

constexpr QColor clSkyBlue{166, 202, 240};
constexpr QColor clWindow{255, 255, 255};
constexpr QColor clRed{255, 0, 0};
constexpr QColor clYellow{255, 255, 0};

/// Sets style, colours, font and the rules of the keys, makes Qt's own dialogs speak German, and has failures, and a
/// log that cannot be written, shown in the program's message box. Called once, right after the application is made.
void applyProgramLook();

/// The picture resources/glyphs/<name>.svg as a button's strip of two cells: enabled and disabled.
QPixmap glyph(const QString& name, int size = 16);
