#include "resources/icons/program_icon.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <array>

namespace pannorix {
namespace {

// The sizes kept as PNG resources: the ones a window manager shows. The window icon is
// sent to the display with every size listed here, so the large ones stay with the
// installed icon theme, where launchers and menus look.
constexpr std::array stored_sizes{16, 32, 48};

// Reads the stored picture nearest above the asked size when that size is asked for,
// and keeps nothing: the desktop copies the window icon once, and holding the
// decoded sizes would only cost memory.
class ProgramIconEngine : public QIconEngine {
  public:
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : stored_sizes) sizes.append(QSize(size, size));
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
        const auto stored = std::find_if(stored_sizes.begin(), stored_sizes.end(),
                                         [side](int size) { return size >= side; });
        const int source = stored == stored_sizes.end() ? stored_sizes.back() : *stored;
        // A known format, not guessed: guessing loads every image plugin of the system.
        QImageReader reader(QString(":/icons/pannorix-%1.png").arg(source), "PNG");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        return source == side
                   ? picture
                   : picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
};

}  // namespace

QIcon program_icon() { return QIcon(new ProgramIconEngine); }

}  // namespace pannorix
