#include <gtest/gtest.h>

#include "app/ComponentList.h"
#include "app/GameOptions.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace fw {
namespace {

// Bad data must never reach a player: every shipped template loads with no
// error and no warning, and can be created.
TEST(ShippedTemplatesTest, EveryTemplateLoadsCleanly) {
    registerAllComponents();
    TemplateLibrary library(defaultAssetsDir(), ComponentRegistry::instance());
    library.loadFolder("templates");
    library.loadFolder("scenes");
    for (const auto& issue : library.issues()) ADD_FAILURE() << issue.toString();
    EXPECT_NE(library.find("Main"), nullptr);
    for (const auto& name : library.names()) {
        World world;
        const Template* tpl = library.find(name);
        ASSERT_NE(tpl, nullptr) << name;
        EXPECT_NE(world.instantiate(*tpl), nullptr) << name;
    }
}

}  // namespace
}  // namespace fw
