#pragma once
// The picture file a screenshot service hands over.

#include <QImage>
#include <QString>

namespace pannorix {

// Reads the picture at a file URI once, as RGB32 (null when it cannot be read). The file
// is removed when it lies in `owned_folder`, the program's own temporary folder; a file
// anywhere else stays where the desktop put it.
QImage read_screenshot(const QString& uri, const QString& owned_folder);

}  // namespace pannorix
