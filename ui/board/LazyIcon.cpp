/*
 * Puts off making an icon until Qt asks for something only the finished icon can give. LazyIcon
 * wraps the size and the function in an engine; requests for pictures or their sizes go through
 * Made(), which runs the function the first time and keeps the result.
 */
#include "LazyIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <memory>

namespace fizzlebead {

namespace {

// Every picture comes from the made icon, asked for at the same size and
// scale as Qt's own icons ask their pictures; only the size that fits a
// request is known without making the icon.
class LazyIconEngine final : public QIconEngine {
public:
    // Held by every clone of an engine, so copies of the icon make it once between them.
    struct Shared {
        QSize size;
        std::function<QIcon()> make;
        QIcon icon;
        bool made = false;
    };

    explicit LazyIconEngine(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    QIconEngine* clone() const override { return new LazyIconEngine(shared_); }
    QString key() const override { return QStringLiteral("FizzlebeadLazyIcon"); }
    bool isNull() override { return false; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // Scaled down to fit but never up: a 16 x 16 icon asked for at 32 x 32 stays 16 x 16, and
        // at 12 x 20 becomes 12 x 12.
        QSize actual = shared_->size;
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Made().availableSizes(mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Made().pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPaintDevice* device = painter->device();
        const qreal scale = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, Made().pixmap(rect.size(), scale, mode, state));
    }

    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& argument = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            // The size comes in device pixels, while QIcon::pixmap takes it before scaling: 32 x
            // 32 at scale 2 asks for 16 x 16.
            argument.pixmap = Made().pixmap(argument.size / argument.scale, argument.scale,
                                            argument.mode, argument.state);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& Made() {
        if (!shared_->made) {
            shared_->icon = shared_->make();
            shared_->made = true;
            // The function is not needed again; dropping it frees whatever it captured.
            shared_->make = nullptr;
        }
        return shared_->icon;
    }

    std::shared_ptr<Shared> shared_;
};

} // namespace

QIcon LazyIcon(QSize size, std::function<QIcon()> make) {
    auto shared = std::make_shared<LazyIconEngine::Shared>();
    shared->size = size;
    shared->make = std::move(make);
    return QIcon(new LazyIconEngine(std::move(shared)));
}

} // namespace fizzlebead
