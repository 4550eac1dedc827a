#include "tools/picker/screenshot_file.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace pannorix {

QImage read_screenshot(const QString& uri, const QString& owned_folder) {
    const QString path = QUrl(uri).toLocalFile();
    if (path.isEmpty()) return {};
    const QImage picture(path);
    // Compared after resolving links, so a link in our folder cannot get a file removed
    // elsewhere.
    const QString folder = QFileInfo(owned_folder).canonicalFilePath();
    if (!folder.isEmpty() && QFileInfo(path).canonicalPath() == folder &&
        !QFileInfo(path).isSymLink()) {
        QFile::remove(path);
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace pannorix
