/*
 * Paints the badge style samples with QPainter alone, using no stored pictures. badge_sample
 * splits the picture into three equal segments, one per presence state, writes each state's
 * caption and passes the rest to the chosen style's drawing function. Every style draws its icon
 * through draw_presence_icon, which picks the face or the phone. All sizes are logical pixels, so
 * the same code serves any pixel ratio.
 */
#include "generators/messenger/badge_samples.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace pannorix {
namespace {

enum class Presence { online, offline, mobile };

struct SampleState {
    Presence presence;
    const char* caption;
};

constexpr std::array<SampleState, 3> states{{
    {Presence::online, "在线时："},
    {Presence::offline, "离线时："},
    {Presence::mobile, "手机在线："},
}};

const QColor caption_colour(0x55, 0x55, 0x55);
const QColor name_colour(0x12, 0x66, 0xC9);  // the colour of the name in style 2's code

// Several families are listed so that an installed one is used; the size is set in pixels so the
// text matches the shapes, which are drawn in pixels too.
QFont sample_font(int pixel_size, bool bold = false) {
    QFont font;
    font.setFamilies({"Microsoft YaHei", QString::fromUtf8("微软雅黑"), "WenQuanYi Micro Hei"});
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

// The messenger's face: a round head with eyes and a smile, warm when the account is
// reachable and grey when it is not; a mobile account is a phone with the face on it.
void draw_face(QPainter& painter, QRectF box, bool lit) {
    const QColor skin = lit ? QColor(0xFF, 0x9A, 0x1F) : QColor(0xB4, 0xB4, 0xB4);
    const QColor rim = lit ? QColor(0xD9, 0x6A, 0x00) : QColor(0x88, 0x88, 0x88);
    painter.setPen(QPen(rim, 1));
    painter.setBrush(skin);
    // Shrinking by half a pixel keeps the 1-pixel rim's stroke inside box.
    painter.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
    // Features scale with the box: for a 16-pixel box unit is 1.6, so the eyes are 1.6 by 2.08
    // ellipses centred 5.44 and 10.56 across and 6.4 down.
    const qreal unit = box.width() / 10;
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(box.left() + 3.4 * unit, box.top() + 4 * unit), unit, 1.3 * unit);
    painter.drawEllipse(QPointF(box.left() + 6.6 * unit, box.top() + 4 * unit), unit, 1.3 * unit);
    painter.setPen(QPen(Qt::white, qMax(1.0, unit * 0.8), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt measures arcs in sixteenths of a degree; the arc runs from 200° through 140° to 340°, the
    // lower part of the ellipse, which makes the smile.
    painter.drawArc(QRectF(box.left() + 3 * unit, box.top() + 4 * unit, 4 * unit, 3.4 * unit),
                    200 * 16, 140 * 16);
}

void draw_presence_icon(QPainter& painter, QRectF box, Presence presence) {
    if (presence != Presence::mobile) {
        draw_face(painter, box, presence == Presence::online);
        return;
    }
    // The phone takes the middle 64% of the box's width, leaving 18% on each side, and its full
    // height; a 16-pixel box gives a phone 10.24 wide starting 2.88 in.
    const QRectF phone(box.left() + box.width() * 0.18, box.top(), box.width() * 0.64,
                       box.height());
    painter.setPen(QPen(QColor(0x3A, 0x3A, 0x3A), 1));
    painter.setBrush(QColor(0x5A, 0x5A, 0x5A));
    painter.drawRoundedRect(phone.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // The face is 80% of the phone's width, centred across it, 16% of its height down, and always
    // lit, so a mobile account counts as reachable.
    const qreal face = phone.width() * 0.8;
    draw_face(
        painter,
        QRectF(phone.center().x() - face / 2, phone.top() + phone.height() * 0.16, face, face),
        true);
}

// Style 1: a small face and "和我联系".
void draw_small_badge(QPainter& painter, QPointF at, qreal height, Presence presence) {
    // The icon is at most 16 and leaves at least 2 pixels above and below: height 30 gives 16
    // starting at 7, and height 12 gives 8.
    const qreal icon = qMin<qreal>(16, height - 4);
    draw_presence_icon(painter, QRectF(at.x(), at.y() + (height - icon) / 2, icon, icon), presence);
    painter.setFont(sample_font(12));
    painter.setPen(presence == Presence::offline ? QColor(0x80, 0x80, 0x80)
                                                 : QColor(0xD9, 0x4F, 0x00));
    painter.drawText(QRectF(at.x() + icon + 4, at.y(), 80, height), Qt::AlignVCenter,
                     QString::fromUtf8("和我联系"));
}

// Style 2: the small face followed by the account's name.
void draw_named_badge(QPainter& painter, QPointF at, qreal height, Presence presence) {
    const qreal icon = qMin<qreal>(16, height - 4);
    draw_presence_icon(painter, QRectF(at.x(), at.y() + (height - icon) / 2, icon, icon), presence);
    painter.setFont(sample_font(12));
    painter.setPen(name_colour);
    painter.drawText(QRectF(at.x() + icon + 4, at.y(), 100, height), Qt::AlignVCenter,
                     QString::fromUtf8("kd36旗舰店"));
}

// Style 3: a large button with the face and "和我联系".
void draw_button_badge(QPainter& painter, QPointF at, qreal height, Presence presence) {
    // The button is 116 wide with 6 pixels clear above and below, so a height of 40 makes it 28
    // tall.
    const QRectF button(at.x(), at.y() + 6, 116, height - 12);
    QLinearGradient fill(button.topLeft(), button.bottomLeft());
    const bool lit = presence != Presence::offline;
    fill.setColorAt(0, lit ? QColor(0xFF, 0xF4, 0xD6) : QColor(0xF4, 0xF4, 0xF4));
    fill.setColorAt(1, lit ? QColor(0xFF, 0xC8, 0x5A) : QColor(0xD2, 0xD2, 0xD2));
    painter.setPen(QPen(lit ? QColor(0xE0, 0x8A, 0x10) : QColor(0xA0, 0xA0, 0xA0), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(button.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    // The icon starts 8 in, so the text starts after the icon plus 14: 8 before it and 6 after.
    const qreal icon = button.height() - 12;
    draw_presence_icon(painter, QRectF(button.left() + 8, button.top() + 6, icon, icon), presence);
    painter.setFont(sample_font(14, true));
    painter.setPen(lit ? QColor(0xB8, 0x4A, 0x00) : QColor(0x70, 0x70, 0x70));
    painter.drawText(button.adjusted(icon + 14, 0, 0, 0), Qt::AlignVCenter,
                     QString::fromUtf8("和我联系"));
}

}  // namespace

QPixmap badge_sample(int style, QSize size, qreal pixel_ratio) {
    // The pixmap holds size times ratio device pixels but is painted in size's logical units;
    // 300x30 at ratio 2 is 600x60 pixels drawn as 300x30.
    QPixmap picture(size * pixel_ratio);
    picture.setDevicePixelRatio(pixel_ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Each state gets a third of the width: 600 wide gives segments at 0, 200 and 400, each with
    // its caption in the first 76 and the badge after it.
    const qreal segment = size.width() / qreal(states.size());
    const qreal height = size.height();
    constexpr qreal caption_width = 76;
    for (std::size_t i = 0; i < states.size(); ++i) {
        const qreal left = segment * i;
        painter.setFont(sample_font(12));
        painter.setPen(caption_colour);
        painter.drawText(QRectF(left, 0, caption_width, height), Qt::AlignVCenter,
                         QString::fromUtf8(states[i].caption));
        const QPointF badge_at(left + caption_width, 0);
        switch (style) {
            case 2:
                draw_named_badge(painter, badge_at, height, states[i].presence);
                break;
            case 3:
                draw_button_badge(painter, badge_at, height, states[i].presence);
                break;
            // Any style other than 2 or 3, including one out of range, draws style 1.
            default:
                draw_small_badge(painter, badge_at, height, states[i].presence);
                break;
        }
    }
    return picture;
}

}  // namespace pannorix
