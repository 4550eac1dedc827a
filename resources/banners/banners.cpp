/*
 * Draws the banner pictures of the main window's picture boxes from a table that gives each
 * control a title, a subtitle and two gradient colours. show_banners finds each listed control by
 * object name, sets its accessible name and hands a PictureOnFirstPaint a callback that draws
 * through banner_picture. banner_picture looks up the row, paints the rounded gradient, then uses
 * the tall layout when the box is higher than wide and the wide one otherwise. All text sizes
 * derive from the box size.
 */
#include "resources/banners/banners.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/widgets/picture_on_first_paint.h"

namespace pannorix {
namespace {

// One row per picture box; control is the object name both lookups match, top and bottom are the
// ARGB colours at the gradient's ends.
struct Banner {
    const char* control;
    const char* title;
    const char* subtitle;
    QRgb top;
    QRgb bottom;
};

constexpr QRgb shop_red = 0xffd8232a;
constexpr QRgb shop_dark_red = 0xff9e1017;

// banner_picture takes the first row whose control matches, so a repeated control name would draw
// the first row.
constexpr Banner banners[] = {
    {"图片框9", "美工设计店", "天猫旗舰店 · 点击进入", shop_red, shop_dark_red},
    {"图片框10", "淘宝天猫装修模板", "全屏轮播 · 海报 · 倒计时  一键生成", 0xffff7a18, 0xffe8380d},
    {"图片框5", "设计论坛", "bbs.pannorix.com", 0xff2b6cb0, 0xff1a4480},
    {"图片框4", "作者店铺", "pannorix.tmall", shop_red, shop_dark_red},
    {"图片框11", "木子家居", "原木生活馆", 0xff8d6e4f, 0xff5d4330},
    {"图片框12", "青禾茶舍", "明前新茶", 0xff3f8f4f, 0xff24602f},
    {"图片框13", "小鹿童装", "纯棉童衣", 0xfff48fb1, 0xffd05c86},
    {"图片框1", "山野蜂蜜", "天然土蜂蜜", 0xfff2b01e, 0xffc98300},
    {"图片框2", "棉麻时光", "文艺女装", 0xff8a7fb8, 0xff5f5490},
    {"图片框3", "橙意数码", "配件专营", 0xffff8f1f, 0xffd9650a},
    {"图片框14", "花间饰品", "手作银饰", 0xffc2185b, 0xff880e4f},
    {"图片框15", "拾光鞋履", "手工皮鞋", 0xff455a64, 0xff263238},
};

QFont banner_font(qreal pixel_size, bool bold) {
    QFont font;
    font.setFamilies({"WenQuanYi Micro Hei", "Microsoft YaHei", "Noto Sans CJK SC"});
    // Rounded and kept at 1 or more: a size of 0.4 rounds to 0 and becomes 1.
    font.setPixelSize(std::max(1, qRound(pixel_size)));
    font.setBold(bold);
    return font;
}

void paint_background(QPainter& painter, const QRectF& area, const Banner& banner) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, QColor::fromRgba(banner.top));
    gradient.setColorAt(1, QColor::fromRgba(banner.bottom));
    // Twelve percent of the shorter side: a 200 by 60 box gets corners of 7.2.
    const qreal radius = std::min(area.width(), area.height()) * 0.12;
    QPainterPath shape;
    // Inset by half a pixel so the one-pixel border falls fully inside the pixmap.
    shape.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.fillPath(shape, gradient);
    painter.setPen(QPen(QColor(255, 255, 255, 150), 1));
    painter.drawPath(shape);
}

// Text shrunk until it fits the width it is given.
void draw_fitted(QPainter& painter, const QRectF& box, const QString& text, qreal pixel_size,
                 bool bold) {
    QFont font = banner_font(pixel_size, bold);
    // Shrinks one pixel at a time but stops at 6, so very long text may stay wider than the box.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, text);
}

// A banner lying on its side: the title, then the subtitle below it.
void paint_wide(QPainter& painter, const QSizeF& size, const Banner& banner) {
    const qreal h = size.height();
    painter.setPen(Qt::white);
    // The two boxes overlap: at height 50 the title spans 0 to 31 at 21 pixels and the subtitle 26
    // to 47 at 13 pixels.
    draw_fitted(painter, QRectF(4, 0, size.width() - 8, h * 0.62), QString::fromUtf8(banner.title),
                h * 0.42, true);
    painter.setPen(QColor(255, 255, 255, 220));
    draw_fitted(painter, QRectF(4, h * 0.52, size.width() - 8, h * 0.42),
                QString::fromUtf8(banner.subtitle), h * 0.26, false);
}

// A standing banner: the program's name across the head, the title written top to
// bottom, one character a line, and the subtitle in a band at the foot.
void paint_tall(QPainter& painter, const QSizeF& size, const Banner& banner) {
    const QString title = QString::fromUtf8(banner.title);
    const qreal w = size.width();
    const qreal head = w * 0.5;
    const qreal foot = w * 1.1;
    // At width 100, height 600 and four characters: head 50, foot 110, cell min(52, 106) = 52.
    const qreal cell = std::min(w * 0.52, (size.height() - head - foot - 16) / title.size());
    painter.setPen(Qt::white);
    draw_fitted(painter, QRectF(6, 8, w - 12, head - 8), "Pannorix", w * 0.2, true);
    painter.setPen(QColor(255, 255, 255, 120));
    painter.drawLine(QPointF(w * 0.3, head + 2), QPointF(w * 0.7, head + 2));
    painter.setPen(Qt::white);
    painter.setFont(banner_font(cell * 0.86, true));
    // Centres the column between head and foot; with those numbers y starts at 50 + (440 - 208) /
    // 2 = 166.
    qreal y = head + (size.height() - head - foot - cell * title.size()) / 2;
    for (const QChar character : title) {
        painter.drawText(QRectF(0, y, w, cell), Qt::AlignCenter, character);
        y += cell;
    }
    const QRectF band(6, size.height() - foot, w - 12, foot - 8);
    painter.fillRect(band, QColor(255, 255, 255, 40));
    painter.setFont(banner_font(w * 0.14, false));
    // Each " · " becomes a line break so every part gets its own line in the narrow band.
    painter.drawText(band, Qt::AlignCenter | Qt::TextWordWrap,
                     QString::fromUtf8(banner.subtitle).replace(QString::fromUtf8(" · "), "\n"));
}

}  // namespace

QPixmap banner_picture(const QString& control, QSize size, qreal device_pixel_ratio) {
    const auto found = std::find_if(std::begin(banners), std::end(banners), [&](const Banner& b) {
        return control == QString::fromUtf8(b.control);
    });
    // An unknown control or an empty size gives a null pixmap.
    if (found == std::end(banners) || size.isEmpty()) return {};
    // Sized in device pixels with the ratio set, so painting uses logical coordinates: 100 by 50
    // at ratio 2 is 200 by 100 pixels.
    QPixmap picture(size * device_pixel_ratio);
    picture.setDevicePixelRatio(device_pixel_ratio);
    // Transparent, so the corners outside the rounded shape stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QSizeF area = QSizeF(size);
    paint_background(painter, QRectF(QPointF(0, 0), area), *found);
    if (area.height() > area.width()) {
        paint_tall(painter, area, *found);
    } else {
        paint_wide(painter, area, *found);
    }
    return picture;
}

void show_banners(QWidget& main_window) {
    for (const Banner& banner : banners) {
        auto* box = main_window.findChild<QLabel*>(QString::fromUtf8(banner.control));
        if (!box) continue;
        // Screen readers read what the banner says.
        box->setAccessibleName(QString::fromUtf8(banner.title) + ' ' +
                               QString::fromUtf8(banner.subtitle));
        // Captures the box's name by value so each requested size is redrawn from the table.
        new PictureOnFirstPaint(box, [name = box->objectName()](QSize size, qreal ratio) {
            return banner_picture(name, size, ratio);
        });
    }
}

}  // namespace pannorix
