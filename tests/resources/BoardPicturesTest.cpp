// The board pictures: their file format, sizes, white border, the lit balls
// and the exact burst stars.
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Pictures.h"

namespace {

using fizzlebead::Picture;

struct BallColour {
    const char* name;
    QRgb pure;
    QRgb burst;      // the rays, at 239 of 255
    QRgb glowCentre; // the middle of the large burst's glow
};

const BallColour Colours[] = {
    {"Blue", qRgb(0, 0, 255), qRgb(0, 0, 239), qRgb(180, 180, 239)},
    {"Cyan", qRgb(255, 0, 255), qRgb(239, 0, 239), qRgb(239, 180, 239)},
    {"Green", qRgb(0, 255, 0), qRgb(0, 239, 0), qRgb(180, 239, 180)},
    {"Red", qRgb(255, 0, 0), qRgb(239, 0, 0), qRgb(239, 180, 180)},
    {"Yellow", qRgb(255, 255, 0), qRgb(239, 239, 0), qRgb(239, 239, 180)},
};

const QRgb White = qRgb(255, 255, 255);

QStringList AllPictureNames() {
    QStringList names{"BLANK"};
    for (const BallColour& c : Colours) {
        const QString name = QString(c.name).toUpper();
        names << name << name + "_SM" << name + "_X" << name + "_Y";
    }
    return names;
}

int ExpectedSide(const QString& name) {
    return name.endsWith("_SM") ? 14 : 20;
}

// The channels the colour has at full strength and the ones it lacks.
bool IsOnChannel(QRgb pure, int channel) {
    const int values[] = {qRed(pure), qGreen(pure), qBlue(pure)};
    return values[channel] > 0;
}

int Channel(QRgb pixel, int channel) {
    const int values[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    return values[channel];
}

// Pixels of the ball body itself: none of the white ground mixed in.
bool IsUnblended(QRgb pixel, QRgb pure) {
    for (int ch = 0; ch < 3; ++ch) {
        if (!IsOnChannel(pure, ch) && Channel(pixel, ch) != 0) {
            return false;
        }
    }
    return true;
}

int Brightness(QRgb pixel) {
    return qRed(pixel) + qGreen(pixel) + qBlue(pixel);
}

} // namespace

TEST(BoardPictures, EveryPictureIsAnUncompressed24BitBitmapOfItsSize) {
    for (const QString& name : AllPictureNames()) {
        SCOPED_TRACE(name.toStdString());
        QFile file(":/pictures/" + name + ".bmp");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 54);
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        EXPECT_EQ(bytes.left(2), "BM");
        EXPECT_EQ(qFromLittleEndian<quint32>(data + 2), quint32(bytes.size()));
        EXPECT_EQ(qFromLittleEndian<qint32>(data + 18), ExpectedSide(name));
        EXPECT_EQ(qFromLittleEndian<qint32>(data + 22), ExpectedSide(name));
        EXPECT_EQ(qFromLittleEndian<quint16>(data + 28), 24);
        EXPECT_EQ(qFromLittleEndian<quint32>(data + 30), 0u); // no compression

        const QImage image = Picture(name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(ExpectedSide(name), ExpectedSide(name)));
    }
}

TEST(BoardPictures, EveryPictureHasAOnePixelPureWhiteBorder) {
    for (const QString& name : AllPictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const QImage image = Picture(name);
        const int last = image.width() - 1;
        for (int i = 0; i <= last; ++i) {
            EXPECT_EQ(image.pixel(i, 0), White) << "top " << i;
            EXPECT_EQ(image.pixel(i, last), White) << "bottom " << i;
            EXPECT_EQ(image.pixel(0, i), White) << "left " << i;
            EXPECT_EQ(image.pixel(last, i), White) << "right " << i;
        }
    }
}

TEST(BoardPictures, BlankIsPlainWhite) {
    const QImage blank = Picture("Blank");
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(blank.pixel(x, y), White) << x << "," << y;
        }
    }
}

// A ball is lit from the upper left: its brightest body pixel is the pure
// colour (duller for the small yellow one) above and left of the centre, and
// it darkens to about a fifth at the lower-right rim.
TEST(BoardPictures, BallsAreLitFromTheUpperLeft) {
    for (const BallColour& c : Colours) {
        for (const QString suffix : {"", "_sm"}) {
            const QString name = c.name + suffix;
            SCOPED_TRACE(name.toStdString());
            const QImage image = Picture(name);
            const int side = image.width();
            const double centre = side / 2.0;

            QRgb brightest = 0;
            QList<QPoint> at;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const QRgb p = image.pixel(x, y);
                    if (!IsUnblended(p, c.pure)) {
                        continue;
                    }
                    if (at.isEmpty() || Brightness(p) > Brightness(brightest)) {
                        brightest = p;
                        at = {QPoint(x, y)};
                    } else if (p == brightest) {
                        at << QPoint(x, y);
                    }
                }
            }
            const bool duller = name == "Yellow_sm";
            if (duller) {
                EXPECT_LT(Brightness(brightest), Brightness(c.pure));
                EXPECT_GT(Brightness(brightest), Brightness(c.pure) / 2);
            } else {
                EXPECT_EQ(brightest, c.pure);
            }
            for (const QPoint& p : at) {
                EXPECT_LT(p.x() + 0.5, centre - 1);
                EXPECT_LT(p.y() + 0.5, centre - 1);
            }

            // The lower-right rim: the last pixel of the ball body on the
            // diagonal from the centre.
            QRgb shade = 0;
            for (int k = side / 2; k < side; ++k) {
                if (IsUnblended(image.pixel(k, k), c.pure)) {
                    shade = image.pixel(k, k);
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                if (IsOnChannel(c.pure, ch)) {
                    EXPECT_GE(Channel(shade, ch), 30);
                    EXPECT_LE(Channel(shade, ch), 80);
                }
            }
        }
    }
}

TEST(BoardPictures, BallsFillTheirSquareAndTheirRimIsBlendedWithWhite) {
    for (const BallColour& c : Colours) {
        for (const QString suffix : {"", "_sm"}) {
            const QString name = c.name + suffix;
            SCOPED_TRACE(name.toStdString());
            const QImage image = Picture(name);
            const int side = image.width();
            const int middle = side / 2;
            // Across the middle row the ball runs from the first pixel inside
            // the border to the last: 18 pixels, or 12 for the small ones.
            EXPECT_NE(image.pixel(1, middle), White);
            EXPECT_NE(image.pixel(side - 2, middle), White);
            // A pixel the rim cuts through off the diagonal is a mix of the
            // ball and the white ground.
            const QRgb rim = image.pixel(side == 20 ? 3 : 2, side == 20 ? 3 : 2);
            bool mixed = true;
            for (int ch = 0; ch < 3; ++ch) {
                if (!IsOnChannel(c.pure, ch)) {
                    mixed = mixed && Channel(rim, ch) > 0 && Channel(rim, ch) < 255;
                }
            }
            EXPECT_TRUE(mixed) << std::hex << rim;
        }
    }
}

namespace {

// The two-pixel bars of the burst star: middle columns 9 and 10, middle rows
// 9 and 10, from pixel 3 to 7 and 12 to 16.
std::set<std::pair<int, int>> BarPixels() {
    std::set<std::pair<int, int>> bars;
    for (int t : {3, 4, 5, 6, 7, 12, 13, 14, 15, 16}) {
        for (int m : {9, 10}) {
            bars.insert({m, t});
            bars.insert({t, m});
        }
    }
    return bars;
}

} // namespace

TEST(BoardPictures, SmallBurstIsAStarOfEightRaysAroundAWhiteCentre) {
    const auto bars = BarPixels();
    for (const BallColour& c : Colours) {
        const QString name = QString(c.name) + "_X";
        SCOPED_TRACE(name.toStdString());
        const QImage image = Picture(name);
        int corner[2][2] = {};
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QRgb p = image.pixel(x, y);
                if (bars.count({x, y})) {
                    EXPECT_EQ(p, c.burst) << x << "," << y;
                } else if (p != White) {
                    // Everything else that is coloured is a diagonal stroke,
                    // in the same colour, off the middle rows and columns.
                    EXPECT_EQ(p, c.burst) << x << "," << y;
                    EXPECT_TRUE((x < 9 || x > 10) && (y < 9 || y > 10)) << x << "," << y;
                    ++corner[x > 9][y > 9];
                }
            }
        }
        for (int y = 8; y <= 11; ++y) {
            for (int x = 8; x <= 11; ++x) {
                EXPECT_EQ(image.pixel(x, y), White) << "centre " << x << "," << y;
            }
        }
        EXPECT_EQ(corner[0][0], 7);
        EXPECT_EQ(corner[0][1], 7);
        EXPECT_EQ(corner[1][0], 7);
        EXPECT_EQ(corner[1][1], 7);
    }
}

TEST(BoardPictures, LargeBurstIsTheSameStarOverAGlowThatPalesOutwards) {
    const auto bars = BarPixels();
    for (const BallColour& c : Colours) {
        SCOPED_TRACE(c.name);
        const QImage small = Picture(QString(c.name) + "_X");
        const QImage large = Picture(QString(c.name) + "_y");
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (small.pixel(x, y) != White) {
                    EXPECT_EQ(large.pixel(x, y), c.burst) << x << "," << y;
                }
            }
        }
        for (QPoint p : {QPoint(9, 9), QPoint(10, 9), QPoint(9, 10), QPoint(10, 10)}) {
            EXPECT_EQ(large.pixel(p), c.glowCentre) << p.x() << "," << p.y();
        }
        // Row 8 runs from the centre to the rim between the rays: the glow
        // gets paler (brighter) all the way out, and is gone past 17 pixels.
        int previous = 0;
        for (int x = 10; x <= 17; ++x) {
            const int brightness = Brightness(large.pixel(x, 8));
            EXPECT_GE(brightness, previous) << x;
            previous = brightness;
        }
        EXPECT_GT(Brightness(large.pixel(17, 8)), Brightness(large.pixel(10, 8)));
        EXPECT_LT(Brightness(large.pixel(17, 8)), Brightness(White));
        EXPECT_EQ(large.pixel(1, 1), White);
    }
}

TEST(BoardPictures, LookupIgnoresCaseAndUnknownNamesFindNothing) {
    const QImage upper = Picture("YELLOW_SM");
    ASSERT_FALSE(upper.isNull());
    EXPECT_EQ(Picture("yellow_sm"), upper);
    EXPECT_EQ(Picture("Yellow_Sm"), upper);
    EXPECT_EQ(Picture("cYaN_y"), Picture("CYAN_Y"));

    for (const char* unknown : {"", "Purple", "Blue_z", "Blue.bmp", "../icons/UNDOBUTTON",
                                "/pictures/BLUE", "Blue ", "NEWGAME"}) {
        EXPECT_TRUE(Picture(unknown).isNull()) << unknown;
    }
}
