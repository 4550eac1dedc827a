/*
 * Checks the two base-address functions. When their variable is unset or empty they give a
 * built-in base that starts with http and has no trailing slash. A set value replaces that base,
 * with a trailing slash dropped and any path kept.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "base/endpoints/endpoints.h"

namespace pannorix {
namespace {

TEST(MessengerEndpointsTest, OverridesReplaceTheBuiltInBasesWithoutTrailingSlash) {
    const struct {
        const char* variable;
        std::string (*base)();
    } bases[] = {
        {"PANNORIX_MESSENGER_WEB_BASE", endpoints::messenger_web_base},
        {"PANNORIX_STATUS_SERVICE_BASE", endpoints::status_service_base},
    };
    for (const auto& b : bases) {
        // Unset first, so built_in reflects the default and not a value inherited from the
        // environment.
        unsetenv(b.variable);
        const std::string built_in = b.base();
        EXPECT_TRUE(built_in.starts_with("http")) << b.variable;
        EXPECT_FALSE(built_in.ends_with("/")) << b.variable;

        setenv(b.variable, "http://127.0.0.1:8080/", 1);
        EXPECT_EQ(b.base(), "http://127.0.0.1:8080") << b.variable;
        setenv(b.variable, "http://127.0.0.1:8080/prefix", 1);
        EXPECT_EQ(b.base(), "http://127.0.0.1:8080/prefix") << b.variable;
        setenv(b.variable, "", 1);
        EXPECT_EQ(b.base(), built_in) << b.variable;
        // Left unset so later tests get the built-in base.
        unsetenv(b.variable);
    }
}

}  // namespace
}  // namespace pannorix
