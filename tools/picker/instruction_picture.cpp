#include "tools/picker/instruction_picture.h"

#include <QPainter>

#include "tools/picker/picker_pictures.h"

namespace pannorix {
namespace {

constexpr int picture_width = 291;
constexpr int picture_height = 114;
constexpr int line_height = 22;
constexpr int inline_icon_size = 20;

// One line of text, with a tool icon after its first two characters when given.
void draw_line(QPainter& painter, int line, const QString& text, const QPixmap& icon = {}) {
    const int baseline = 16 + line * line_height;
    if (icon.isNull()) {
        painter.drawText(4, baseline, text);
        return;
    }
    const QString head = text.left(2);
    int x = 4;
    painter.drawText(x, baseline, head);
    x += painter.fontMetrics().horizontalAdvance(head) + 2;
    const int icon_top = baseline - painter.fontMetrics().ascent() / 2 - inline_icon_size / 2;
    painter.drawPixmap(QRect(x, icon_top, inline_icon_size, inline_icon_size), icon);
    x += inline_icon_size + 2;
    painter.drawText(x, baseline, text.mid(2));
}

}  // namespace

QPixmap instruction_picture(qreal pixel_ratio) {
    QPixmap picture(QSize(picture_width, picture_height) * pixel_ratio);
    picture.setDevicePixelRatio(pixel_ratio);
    picture.fill(QColor(248, 246, 246));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    draw_line(painter, 0, QString::fromUtf8("屏幕取色功能说明:"));
    font.setBold(false);
    painter.setFont(font);
    draw_line(painter, 1, QString::fromUtf8("1.在处按下鼠标左键,然后移动到目标上取色."),
              eyedropper_icon(pixel_ratio));
    draw_line(painter, 2, QString::fromUtf8("2.完成后松开鼠标,颜色会自动加入左边历史记录."));
    draw_line(painter, 3, QString::fromUtf8("3.在处按下鼠标,然后移动到目标上可放大内容."),
              magnifier_icon(pixel_ratio));
    draw_line(painter, 4, QString::fromUtf8("4.完成后松开鼠标"));
    return picture;
}

}  // namespace pannorix
