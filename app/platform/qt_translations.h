#pragma once

class QApplication;

namespace pannorix {

// Qt's own Chinese texts, so standard buttons read 确定 / 是 / 否 like the program.
void install_translations(QApplication& app);

}  // namespace pannorix
