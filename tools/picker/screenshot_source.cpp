/*
 * Defines the screenshot source's virtual destructor out of line, in one place.
 */
#include "tools/picker/screenshot_source.h"

namespace pannorix {

ScreenshotSource::~ScreenshotSource() = default;

}  // namespace pannorix
