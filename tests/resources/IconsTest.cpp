// The program icon, the menu icons and the undo button's two pictures.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <functional>
#include <gtest/gtest.h>

#include "GuiApplication.h"
#include "Pictures.h"

namespace {

class Icons : public ::testing::Test {
protected:
    void SetUp() override { EnsureGuiApplication(); }
};

QImage Image(const QIcon& icon, int side, QIcon::Mode mode = QIcon::Normal) {
    return icon.pixmap(QSize(side, side), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Dominant(QRgb pixel, int channel) {
    const int values[] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int ch = 0; ch < 3; ++ch) {
        if (ch != channel && values[ch] * 2 > values[channel]) {
            return false;
        }
    }
    return qAlpha(pixel) == 255 && values[channel] > 60;
}

int CountPixels(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

} // namespace

TEST_F(Icons, EveryMenuIconIsSixteenPixelsOnATransparentGround) {
    for (const char* name : {"NewGame", "ExitProgram", "Undo", "Options", "Statistics", "Manual",
                             "VersionHistory", "About"}) {
        SCOPED_TRACE(name);
        const QIcon icon = fizzlebead::MenuIcon(name);
        ASSERT_FALSE(icon.isNull());
        QFile file(QString(":/icons/%1.png").arg(QString(name).toUpper()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QImage image = QImage::fromData(file.readAll(), "PNG");
        EXPECT_EQ(image.size(), QSize(16, 16));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(Image(fizzlebead::MenuIcon(QString(name).toLower()), 16), Image(icon, 16));
    }
    EXPECT_TRUE(fizzlebead::MenuIcon("Help").isNull());
    EXPECT_TRUE(fizzlebead::MenuIcon("").isNull());
    EXPECT_TRUE(fizzlebead::MenuIcon("fizzlebead-16").isNull());
}

TEST_F(Icons, MenuIconsShowTheirColours) {
    // New Game a green ball, Exit Program a red sign, About a blue one: the
    // middle of each is its colour.
    EXPECT_TRUE(Dominant(Image(fizzlebead::MenuIcon("NewGame"), 16).pixel(6, 6), 1));
    EXPECT_TRUE(Dominant(Image(fizzlebead::MenuIcon("ExitProgram"), 16).pixel(8, 3), 0));
    EXPECT_TRUE(Dominant(Image(fizzlebead::MenuIcon("About"), 16).pixel(3, 8), 2));
    // The cross and the question mark are white.
    EXPECT_EQ(Image(fizzlebead::MenuIcon("ExitProgram"), 16).pixel(8, 8), qRgb(255, 255, 255));
    EXPECT_EQ(Image(fizzlebead::MenuIcon("About"), 16).pixel(7, 12), qRgb(255, 255, 255));
}

TEST_F(Icons, ProgramIconHasEverySizeWithTheBallsInPlace) {
    // The window's icon goes up to 128; the 256 picture and the drawing are
    // the desktop's, installed into its icon theme and not carried.
    const QIcon icon = fizzlebead::ProgramIcon();
    EXPECT_FALSE(icon.availableSizes().contains(QSize(256, 256)));
    for (int side : {16, 32, 48, 128}) {
        SCOPED_TRACE(side);
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(side, side)));
        const QImage image = Image(icon, side);
        ASSERT_EQ(image.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Green at the top right, blue at the bottom left, red at the
        // bottom right.
        EXPECT_TRUE(Dominant(image.pixel(side * 5 / 8, side / 4), 1));
        EXPECT_TRUE(Dominant(image.pixel(side / 4, side * 5 / 7), 2));
        EXPECT_TRUE(Dominant(image.pixel(side * 5 / 7, side * 5 / 7), 0));
    }
    EXPECT_FALSE(QFile::exists(":/icons/fizzlebead-256.png"));
    EXPECT_FALSE(QFile::exists(":/icons/fizzlebead.svg"));
    QFile svg(FIZZLEBEAD_RESOURCE_DIR "/icons/fizzlebead.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.startsWith("<?xml"));
    EXPECT_EQ(text.count("<circle"), 3);
    EXPECT_TRUE(text.trimmed().endsWith("</svg>"));
}

TEST_F(Icons, UndoButtonPictureIsTwoArrowsOnKeyRed) {
    const QImage sheet(":/icons/UNDOBUTTON.bmp");
    ASSERT_EQ(sheet.size(), QSize(32, 16));
    EXPECT_EQ(sheet.pixel(0, 15), qRgb(255, 0, 0));
    const QRgb navy = qRgb(0, 0, 128);
    const QRgb grey = qRgb(128, 128, 128);
    EXPECT_GT(CountPixels(sheet.copy(0, 0, 16, 16), navy), 20);
    EXPECT_GT(CountPixels(sheet.copy(16, 0, 16, 16), grey), 20);
    EXPECT_GT(CountPixels(sheet.copy(16, 0, 16, 16), qRgb(255, 255, 255)), 5);
    // Only the three colours and the key: no red fringe once keyed out.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb p = sheet.pixel(x, y);
            EXPECT_TRUE(p == navy || p == grey || p == qRgb(255, 255, 255) || p == qRgb(255, 0, 0))
                << x << "," << y;
        }
    }
}

TEST_F(Icons, UndoButtonIconKeysOutRedAndHasADisabledLook) {
    const QIcon icon = fizzlebead::UndoButtonIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage sheet(":/icons/UNDOBUTTON.bmp");
    const QImage enabled = Image(icon, 16, QIcon::Normal);
    const QImage disabled = Image(icon, 16, QIcon::Disabled);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool keyLeft = sheet.pixel(x, y) == qRgb(255, 0, 0);
            const bool keyRight = sheet.pixel(16 + x, y) == qRgb(255, 0, 0);
            EXPECT_EQ(qAlpha(enabled.pixel(x, y)) == 0, keyLeft) << x << "," << y;
            EXPECT_EQ(qAlpha(disabled.pixel(x, y)) == 0, keyRight) << x << "," << y;
            if (!keyLeft) {
                EXPECT_EQ(enabled.pixel(x, y), sheet.pixel(x, y));
            }
            if (!keyRight) {
                EXPECT_EQ(disabled.pixel(x, y), sheet.pixel(16 + x, y));
            }
        }
    }
}

// The undo button's and the menus' icons make their larger scales only when a
// screen first asks for them, and must draw exactly as icons holding every
// scale from the start: each pixel blown up to a square of 2, 3, 4, 6 or 8.
TEST_F(Icons, CrispIconsDrawAsIconsHoldingEveryScale) {
    // The undo button has a picture of its own for its disabled look; a menu
    // icon is greyed by the toolkit.
    auto fullIcon = [](const QIcon& lazy, bool ownDisabled) {
        QIcon full;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            if (mode == QIcon::Disabled && !ownDisabled)
                continue;
            const QImage image = lazy.pixmap(QSize(16, 16), 1.0, mode).toImage();
            for (int factor : {1, 2, 3, 4, 6, 8}) {
                QImage large = image.scaled(image.size() * factor, Qt::IgnoreAspectRatio,
                                            Qt::FastTransformation);
                large.setDevicePixelRatio(factor);
                full.addPixmap(QPixmap::fromImage(large), mode);
            }
        }
        return full;
    };
    auto same = [](const QPixmap& a, const QPixmap& b) {
        return a.devicePixelRatio() == b.devicePixelRatio() &&
               a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                   b.toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const struct {
        const char* name;
        std::function<QIcon()> make;
        bool ownDisabled;
    } icons[] = {
        {"undo button", [] { return fizzlebead::UndoButtonIcon(); }, true},
        {"menu", [] { return fizzlebead::MenuIcon("NewGame"); }, false},
    };
    for (const auto& [name, make, ownDisabled] : icons) {
        const QIcon full = fullIcon(make(), ownDisabled);
        // One icon first drawn at its own size, one first drawn larger.
        for (qreal firstScale : {1.0, 2.0}) {
            const QIcon lazy = make();
            lazy.pixmap(QSize(16, 16), firstScale);
            for (int side : {16, 12, 20, 32, 48})
                for (qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0, 4.0, 5.0, 8.0, 10.0})
                    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                        SCOPED_TRACE(testing::Message()
                                     << name << " first at " << firstScale << ", " << side
                                     << " px at " << scale << ", mode " << mode);
                        const QSize size(side, side);
                        EXPECT_TRUE(
                            same(lazy.pixmap(size, scale, mode), full.pixmap(size, scale, mode)));
                    }
        }
    }
}
