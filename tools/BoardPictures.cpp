#include "BoardPictures.h"

#include <algorithm>
#include <cmath>

#include "BallSymbols.h"
#include "Palette.h"
#include "ShadedBall.h"
#include "Shapes.h"

namespace resgen {

namespace {

constexpr int CellSize = 20;
constexpr int PreviewSize = 14;
// The burst pictures show the colour at 239 of 255.
constexpr double BurstIntensity = 239.0 / 255.0;
// The small yellow ball is duller than the large one.
constexpr double SmallYellowPeak = 0.9;

void PaintWhiteBorder(Canvas& picture) {
    for (int i = 0; i < picture.Width(); ++i) {
        picture.Set(i, 0, White);
        picture.Set(i, picture.Height() - 1, White);
    }
    for (int j = 0; j < picture.Height(); ++j) {
        picture.Set(0, j, White);
        picture.Set(picture.Width() - 1, j, White);
    }
}

Canvas BallPicture(int size, Colour colour, double peak) {
    Canvas picture(size, size, White);
    PaintShadedBall(picture, size / 2.0, size / 2.0, size / 2.0 - 1, colour, peak);
    PaintWhiteBorder(picture);
    return picture;
}

Colour Scaled(Colour colour, double factor) {
    return Colour{colour.r * factor, colour.g * factor, colour.b * factor, colour.a};
}

// A soft disc 17 pixels across behind the rays: the full burst colour with
// white mixed in, 180 in the missing channels at the centre, paling towards
// the rim.
void PaintGlow(Canvas& picture, Colour pure) {
    const double centre = CellSize / 2.0;
    const double radius = 8.5;
    picture.Paint(Circle(centre, centre, radius), [=](double x, double y) {
        const double distance =
            std::sqrt((x - centre) * (x - centre) + (y - centre) * (y - centre));
        const double u = std::clamp((distance - 1) / (radius - 1), 0.0, 1.0);
        const double strength = 0.3 + 0.7 * (1 - u);
        auto channel = [strength](double c) {
            return c > 0 ? 255 - 16 * strength : 255 - 75 * strength;
        };
        return Colour{channel(pure.r), channel(pure.g), channel(pure.b)};
    });
}

} // namespace

void PaintBurstRays(Canvas& picture, Colour colour) {
    // Four bars two pixels thick on the middle columns and rows, pixels 3 to
    // 7 and 12 to 16.
    for (int t : {3, 4, 5, 6, 7, 12, 13, 14, 15, 16}) {
        for (int m : {9, 10}) {
            picture.Set(m, t, colour);
            picture.Set(t, m, colour);
        }
    }
    // A stroke of seven pixels in three steps in each corner between them,
    // drawn for the upper left and mirrored.
    const int stroke[7][2] = {{4, 4}, {5, 4}, {5, 5}, {6, 5}, {6, 6}, {7, 6}, {7, 7}};
    const int last = CellSize - 1;
    for (const auto& p : stroke) {
        picture.Set(p[0], p[1], colour);
        picture.Set(last - p[0], p[1], colour);
        picture.Set(p[0], last - p[1], colour);
        picture.Set(last - p[0], last - p[1], colour);
    }
}

std::vector<NamedPicture> BoardPictures() {
    std::vector<NamedPicture> pictures;
    pictures.push_back({"BLANK", Canvas(CellSize, CellSize, White)});
    for (const BallColour& ball : BallColours()) {
        pictures.push_back({ball.name, BallPicture(CellSize, ball.pure, 1)});
        const double smallPeak = ball.name == "YELLOW" ? SmallYellowPeak : 1;
        pictures.push_back({ball.name + "_SM", BallPicture(PreviewSize, ball.pure, smallPeak)});

        const Colour rays = Scaled(ball.pure, BurstIntensity);
        Canvas star(CellSize, CellSize, White);
        PaintBurstRays(star, rays);
        pictures.push_back({ball.name + "_X", star});

        Canvas glow(CellSize, CellSize, White);
        PaintGlow(glow, ball.pure);
        PaintBurstRays(glow, rays);
        PaintWhiteBorder(glow);
        pictures.push_back({ball.name + "_Y", glow});
    }
    return pictures;
}

std::vector<NamedPicture> ShapedBoardPictures() {
    std::vector<NamedPicture> shaped;
    for (NamedPicture& p : BoardPictures()) {
        if (p.name == "BLANK")
            continue;
        const std::size_t underscore = p.name.find('_');
        const std::string colour = p.name.substr(0, underscore);
        const std::string variant =
            underscore == std::string::npos ? "" : p.name.substr(underscore);
        const double centre = p.picture.Width() / 2.0;
        if (variant.empty())
            PaintBallSymbol(p.picture, colour, centre, centre, 4, false);
        else if (variant == "_SM")
            PaintBallSymbol(p.picture, colour, centre, centre, 3, false);
        else // the burst pictures: black over the middle of the rays
            PaintBallSymbol(p.picture, colour, centre, centre, 4, true);
        shaped.push_back(std::move(p));
    }
    return shaped;
}

} // namespace resgen
