/*
 * Measures contrast from the luminance of two colours and shifts a text colour until it can be
 * read on its background.
 */
#include "ReadableColour.h"

#include <algorithm>
#include <cmath>

namespace fizzlebead {

namespace {

constexpr double Enough = 4.5;

double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share) {
    auto mix = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

double Contrast(const QColor& one, const QColor& other) {
    const double a = Luminance(one), b = Luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter: white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background) {
    if (Contrast(wanted, background) >= Enough)
        return wanted;
    // Towards whichever end lies further from the background.
    const QColor end = Contrast(Qt::white, background) >= Contrast(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    // The first step that passes wins, keeping the change small: grey 128 on white fails at step 7
    // (119, about 4.48) and returns at step 8 (118, about 4.54).
    for (int step = 1; step <= 100; ++step) {
        const QColor tried = Mixed(wanted, end, step / 100.0);
        if (Contrast(tried, background) >= Enough)
            return tried;
    }
    return end;
}

} // namespace fizzlebead
