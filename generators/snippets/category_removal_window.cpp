#include "generators/snippets/category_removal_window.h"

namespace pannorix {

CategoryRemovalWindow::CategoryRemovalWindow(Platform& platform)
    : SubWindow("删除所有分类", 373, 144), platform_(platform) {}

}  // namespace pannorix
