#include "CrispIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPainter>
#include <QVersionNumber>
#include <array>
#include <memory>

namespace fizzlebead {

namespace {

// How many device pixels wide a picture's pixel may be drawn, beyond one.
constexpr std::array<int, 5> LargerFactors = {2, 3, 4, 6, 8};

// The pictures at one scale, each pixel a square of `factor` device pixels.
void AddScaled(QIcon& icon, const CrispPictures& pictures, int factor) {
    auto add = [&icon, factor](const QImage& image, QIcon::Mode mode) {
        if (image.isNull())
            return;
        QImage large =
            image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        large.setDevicePixelRatio(factor);
        icon.addPixmap(QPixmap::fromImage(large), mode);
    };
    add(pictures.normal, QIcon::Normal);
    add(pictures.disabled, QIcon::Disabled);
}

// The size of a request for a pixmap at `scale` device pixels a pixel, in
// the icon's own pixels. Up to Qt 6.7 the toolkit asks in device pixels, from
// Qt 6.8 on in its own pixels; the Qt the program runs with is the one asking.
QSize RequestedInOwnPixels(QSize size, qreal scale) {
    static const bool askedInDevicePixels = QLibraryInfo::version() < QVersionNumber(6, 8);
    return askedInDevicePixels && scale > 0 ? size / scale : size;
}

// Every picture is asked of an icon holding the pictures at one device
// pixel a pixel, or, from the first request for more device pixels than
// that, of one holding every scale, at the same size and scale as Qt's own
// icons ask theirs. A request that one device pixel a pixel answers would be
// answered so by the icon holding every scale too.
class CrispIconEngine final : public QIconEngine {
public:
    struct Shared {
        QSize size;
        std::function<CrispPictures()> decode;
        CrispPictures pictures;
        QIcon icon;
        bool everyScale = false;
    };

    explicit CrispIconEngine(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    QIconEngine* clone() const override { return new CrispIconEngine(shared_); }
    QString key() const override { return QStringLiteral("FizzlebeadCrispIcon"); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = shared_->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return For(QSize(), 2.0).availableSizes(mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return For(size, 1.0).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, For(rect.size(), scale).pixmap(rect.size(), scale, mode, state));
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const QSize own = RequestedInOwnPixels(size, scale);
        return For(own, scale).pixmap(own, scale, mode, state);
    }

private:
    // The icon that answers a request for `size` at `scale` device pixels a
    // pixel as the one holding every scale would.
    const QIcon& For(const QSize& size, qreal scale) {
        Shared& shared = *shared_;
        if (shared.decode) {
            shared.pictures = shared.decode();
            shared.decode = nullptr;
            AddScaled(shared.icon, shared.pictures, 1);
        }
        const bool larger = scale > 1.0 || size.width() > shared.size.width() ||
                            size.height() > shared.size.height();
        if (larger && !shared.everyScale) {
            shared.everyScale = true;
            for (int factor : LargerFactors)
                AddScaled(shared.icon, shared.pictures, factor);
        }
        return shared.icon;
    }

    std::shared_ptr<Shared> shared_;
};

} // namespace

QIcon CrispIcon(QSize size, std::function<CrispPictures()> decode) {
    auto shared = std::make_shared<CrispIconEngine::Shared>();
    shared->size = size;
    shared->decode = std::move(decode);
    return QIcon(new CrispIconEngine(std::move(shared)));
}

} // namespace fizzlebead
