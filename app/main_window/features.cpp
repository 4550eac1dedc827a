/*
 * Lists, in two fixed tables, every window feature and every page feature the main window hosts.
 * MainWindow walks window_features() by index, keeping one window slot per entry and connecting
 * each entry's opener button, so an entry's position here is also its slot index. It walks
 * page_features() in order when binding a page, matching each feature's page title.
 */
#include "app/main_window/features.h"

#include "app/main_window/about_page.h"
#include "generators/carousel/carousel_window.h"
#include "generators/countdown/countdown_window.h"
#include "generators/messenger/messenger_page.h"
#include "generators/navigation/navigation_page.h"
#include "generators/poster/poster_window.h"
#include "generators/snippets/background_window.h"
#include "generators/snippets/category_removal_window.h"
#include "generators/snippets/slice_fix_window.h"
#include "links/link_bindings.h"
#include "tools/calculator/calculator_button.h"
#include "tools/picker/colour_picker_window.h"
#include "tools/preview/preview_window.h"
#include "tools/translate/translate_window.h"

namespace pannorix {

std::span<const WindowFeature> window_features() {
    // Static constexpr arrays last for the whole program, so the returned span never dangles.
    static constexpr WindowFeature features[] = {
        background_window_feature, category_removal_window_feature, carousel_window_feature,
        poster_window_feature,     countdown_window_feature,        slice_fix_window_feature,
        translate_window_feature,  preview_window_feature,          colour_picker_window_feature,
    };
    return features;
}

std::span<const PageFeature> page_features() {
    // Features bind in this order on each page they target; a feature with no page title binds on
    // every page.
    static constexpr PageFeature features[] = {
        navigation_page_feature, messenger_page_feature, calculator_feature,
        links_feature,           about_page_feature,
    };
    return features;
}

}  // namespace pannorix
