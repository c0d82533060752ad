// Text the game colours itself stays readable on whatever window colour the
// desktop's palette gives: its own colour where that reads well enough, or
// the nearest lighter (on a dark window) or darker one that does.
#pragma once

#include <QColor>

namespace fizzlebead {

// The contrast of two colours as screen-reading guidelines measure it, from
// 1 (the same) to 21 (black on white).
double Contrast(const QColor& one, const QColor& other);

// `wanted` where its contrast against `background` is at least 4.5, else
// `wanted` mixed towards white or black just enough to reach it.
QColor ReadableOn(const QColor& wanted, const QColor& background);

} // namespace fizzlebead
