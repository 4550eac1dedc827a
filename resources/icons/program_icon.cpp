#include "resources/icons/program_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QResource>
#include <algorithm>

#include "resources/icons/program_icon_drawing.h"

namespace pannorix {
namespace {

// The stored picture of one size: bare pixels in the program's own read-only data,
// shown without a copy or a decoder.
QImage stored_picture(int size) {
    const QResource pixels(QString(":/icons/pannorix-%1.rgba").arg(size));
    const qsizetype bytes_per_line = qsizetype{size} * 4;
    if (pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != bytes_per_line * size) {
        return {};
    }
    return QImage(pixels.data(), size, size, bytes_per_line, QImage::Format_RGBA8888);
}

// Gives the stored picture nearest above the asked size, scaled down when the size
// itself is not stored.
class ProgramIconEngine : public QIconEngine {
  public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : window_icon_sizes) sizes.append(QSize(size, size));
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return QPixmap::fromImage(picture_at(size));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        painter->drawImage(rect, picture_at(rect.size()));
    }

    QIconEngine* clone() const override { return new ProgramIconEngine; }

  private:
    static QImage picture_at(QSize wanted) {
        const int side = std::max(1, std::min(wanted.width(), wanted.height()));
        const auto stored = std::find_if(window_icon_sizes.begin(), window_icon_sizes.end(),
                                         [side](int size) { return size >= side; });
        const int source = stored == window_icon_sizes.end() ? window_icon_sizes.back() : *stored;
        const QImage picture = stored_picture(source);
        if (source == side) return picture;
        // Scaled in the format a decoded PNG has, to the same pixels as the theme's.
        return picture.convertToFormat(QImage::Format_ARGB32)
            .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
};

}  // namespace

QIcon program_icon() { return QIcon(new ProgramIconEngine); }

}  // namespace pannorix
