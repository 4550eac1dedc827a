/*
 * Paints the how-to picture: five lines of dark text, the first bold, on a light background, drawn
 * at the given pixel ratio so that it stays sharp. The second and fourth lines carry the
 * eyedropper and magnifier icons between a head and the rest of the line.
 */
#include "tools/picker/instruction_picture.h"

#include <QPainter>

#include "tools/picker/picker_pictures.h"

namespace pannorix {
namespace {

constexpr int picture_width = 291;
constexpr int picture_height = 114;
constexpr int line_height = 22;
constexpr int inline_icon_size = 20;

int baseline_of(int line) { return 16 + line * line_height; }

void draw_line(QPainter& painter, int line, const char* text) {
    painter.drawText(4, baseline_of(line), QString::fromUtf8(text));
}

// A line with a tool's icon standing between its head and the rest.
void draw_line(QPainter& painter, int line, const char* head, const QPixmap& icon,
               const char* rest) {
    const int baseline = baseline_of(line);
    const QString head_text = QString::fromUtf8(head);
    int x = 4;
    painter.drawText(x, baseline, head_text);
    x += painter.fontMetrics().horizontalAdvance(head_text) + 2;
    // Centres the icon on the middle of the text's ascent: for an ascent of 12 the icon's top is
    // baseline - 6 - 10.
    const int icon_top = baseline - painter.fontMetrics().ascent() / 2 - inline_icon_size / 2;
    painter.drawPixmap(QRect(x, icon_top, inline_icon_size, inline_icon_size), icon);
    x += inline_icon_size + 2;
    painter.drawText(x, baseline, QString::fromUtf8(rest));
}

}  // namespace

QPixmap instruction_picture(qreal pixel_ratio) {
    // Sized in device pixels, then given the ratio, so painting stays in the 291x114 logical
    // space: at ratio 2 it holds 582x228 pixels.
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
    draw_line(painter, 0, "屏幕取色功能说明:");
    // The painter keeps its own copy of the font, so the changed font is set again.
    font.setBold(false);
    painter.setFont(font);
    draw_line(painter, 1, "1.在", eyedropper_icon(pixel_ratio),
              "处按下鼠标左键,然后移动到目标上取色.");
    draw_line(painter, 2, "2.完成后松开鼠标,颜色会自动加入左边历史记录.");
    draw_line(painter, 3, "3.在", magnifier_icon(pixel_ratio),
              "处按下鼠标,然后移动到目标上可放大内容.");
    draw_line(painter, 4, "4.完成后松开鼠标");
    return picture;
}

}  // namespace pannorix
