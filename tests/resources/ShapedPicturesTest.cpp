// The second picture set: every ball carries its colour's symbol, and the
// symbols keep the five colours apart for players who see some of them alike.
#include <QImage>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "Pictures.h"

namespace {

using fizzlebead::Picture;
using fizzlebead::PictureSet;

const char* const Colours[] = {"Blue", "Cyan", "Green", "Red", "Yellow"};
const char* const Variants[] = {"", "_sm", "_X", "_y"};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Encoded(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(v * 255));
}

// How a colour looks to a viewer who lacks one kind of cone, as a matrix on
// linear RGB (full severity), and to a viewer who sees no colour at all.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision Visions[] = {
    {"no colour", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"red-green, protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"red-green, deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"blue-yellow, tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// The picture as that viewer sees it, then turned to grey (0..255).
std::vector<int> SeenInGrey(const QImage& picture, const Matrix& m) {
    std::vector<int> grey;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const double rgb[3] = {Linear(qRed(p)), Linear(qGreen(p)), Linear(qBlue(p))};
            double seen[3];
            for (int row = 0; row < 3; ++row)
                seen[row] = std::clamp(m[row][0] * rgb[0] + m[row][1] * rgb[1] + m[row][2] * rgb[2],
                                       0.0, 1.0);
            grey.push_back(Encoded(0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2]));
        }
    }
    return grey;
}

// Pixels whose grey differs by a quarter of the scale or more.
int ClearlyDifferent(const std::vector<int>& a, const std::vector<int>& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        count += std::abs(a[i] - b[i]) >= 64;
    return count;
}

// Where the symbol stands out on its own ball.
std::vector<int> SymbolSeen(const std::vector<int>& shaped, const std::vector<int>& plain) {
    std::vector<int> mask;
    for (std::size_t i = 0; i < shaped.size(); ++i)
        mask.push_back(std::abs(shaped[i] - plain[i]) >= 64 ? 255 : 0);
    return mask;
}

TEST(ShapedPictures, EveryBallPictureHasAShapedTwinOfItsSizeWithTheWhiteBorder) {
    for (const char* colour : Colours) {
        for (const char* variant : Variants) {
            const QString name = QString(colour) + variant;
            SCOPED_TRACE(name.toStdString());
            const QImage plain = Picture(name);
            const QImage shaped = Picture(name, PictureSet::Shapes);
            ASSERT_FALSE(shaped.isNull());
            ASSERT_EQ(shaped.size(), plain.size());
            EXPECT_NE(shaped, plain);
            const int last = shaped.width() - 1;
            for (int i = 0; i <= last; ++i)
                for (QPoint p : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)})
                    EXPECT_EQ(shaped.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();
        }
    }
    // An empty cell has no ball and looks the same in both sets.
    EXPECT_EQ(Picture("Blank", PictureSet::Shapes), Picture("Blank"));
}

// Under each kind of colour blindness, and with no colour at all, every two
// shaped balls differ clearly; each symbol stands out on its ball; and the
// symbols alone, wherever they stand out, differ from one another.
TEST(ShapedPictures, SymbolsTellTheColoursApartWithoutColour) {
    for (const char* variant : {"", "_sm"}) {
        const int minimum = QString(variant).isEmpty() ? 16 : 8;
        for (const Vision& vision : Visions) {
            SCOPED_TRACE(std::string(vision.name) + " " + variant);
            std::vector<std::vector<int>> seen, symbols;
            for (const char* colour : Colours) {
                const QString name = QString(colour) + variant;
                const auto shaped = SeenInGrey(Picture(name, PictureSet::Shapes), vision.matrix);
                const auto plain = SeenInGrey(Picture(name), vision.matrix);
                symbols.push_back(SymbolSeen(shaped, plain));
                EXPECT_GE(ClearlyDifferent(symbols.back(), std::vector<int>(plain.size())), minimum)
                    << colour << ": the symbol hardly shows";
                seen.push_back(shaped);
            }
            for (std::size_t a = 0; a < seen.size(); ++a) {
                for (std::size_t b = a + 1; b < seen.size(); ++b) {
                    EXPECT_GE(ClearlyDifferent(seen[a], seen[b]), minimum)
                        << Colours[a] << " and " << Colours[b];
                    EXPECT_GE(ClearlyDifferent(symbols[a], symbols[b]), minimum / 2)
                        << Colours[a] << " and " << Colours[b] << ": symbols alike";
                }
            }
        }
    }
}

} // namespace
