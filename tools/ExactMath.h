// Sine, cosine, the exponential and the logarithm from plain arithmetic, so that the
// generated files come out the same bit for bit whatever maths library the
// machine has. Accurate to about 1e-9, far below one step of a 16-bit sample.
#pragma once

#include <cmath>

namespace resgen {

inline constexpr double Pi = 3.14159265358979323846;

inline double Sine(double x) {
    // Bring x into [-pi, pi], then into [-pi/2, pi/2] by sin(pi - x) = sin(x).
    x -= 2 * Pi * std::floor(x / (2 * Pi) + 0.5);
    if (x > Pi / 2) {
        x = Pi - x;
    } else if (x < -Pi / 2) {
        x = -Pi - x;
    }
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term *= -x2 / ((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

inline double Cosine(double x) {
    return Sine(x + Pi / 2);
}

// e^x for x from about -50 to 50: a short series on x / 1024, squared ten
// times.
inline double Exp(double x) {
    const double y = x / 1024;
    double term = 1;
    double sum = 1;
    for (int n = 1; n <= 8; ++n) {
        term *= y / n;
        sum += term;
    }
    for (int i = 0; i < 10; ++i) {
        sum *= sum;
    }
    return sum;
}

// The natural logarithm of x > 0: halve or double x into [0.75, 1.5], then a
// series for 2 atanh((x - 1) / (x + 1)).
inline double Log(double x) {
    constexpr double Ln2 = 0.69314718055994530942;
    int halvings = 0;
    while (x > 1.5) {
        x /= 2;
        ++halvings;
    }
    while (x < 0.75) {
        x *= 2;
        --halvings;
    }
    const double z = (x - 1) / (x + 1);
    const double z2 = z * z;
    double term = z;
    double sum = 0;
    for (int n = 1; n <= 29; n += 2) {
        sum += term / n;
        term *= z2;
    }
    return 2 * sum + halvings * Ln2;
}

} // namespace resgen
