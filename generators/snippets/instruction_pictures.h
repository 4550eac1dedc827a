#pragma once
// The three instruction pictures of the fixed-background window: schematic drawings of
// the shop editor that show where each part of the snippet goes.

#include <QPixmap>

namespace pannorix {

QPixmap style_management_picture();     // the style-management panel
QPixmap page_settings_picture();        // the page background settings
QPixmap navigation_settings_picture();  // the navigation module's display settings

}  // namespace pannorix
