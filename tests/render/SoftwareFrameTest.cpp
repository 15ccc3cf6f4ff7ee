#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/ComponentList.h"
#include "platform/core/Log.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/RenderServices.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SoftwareFrame.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"

namespace fw {
namespace {

// Every kind of element at once (see-through pictures, opaque ones with rims,
// faded plates, texts, clipped lists), drawn by the game into its own frame
// and by SDL into a target texture: the two must agree to the last bit.
TEST(SoftwareFrame, DrawingIntoItGivesWhatSdlGives) {
    if (!PixelBlend::matchesSdl()) GTEST_SKIP() << "SDL draws every blend on this processor";
    registerAllComponents();
    const std::filesystem::path assets = FW_SOURCE_ASSETS;
    TemplateLibrary library(assets, ComponentRegistry::instance());
    Log::setEcho(false);
    library.loadFolder("templates");
    Log::setEcho(true);
    const Template* gallery = library.find("Gallery");
    ASSERT_NE(gallery, nullptr);
    RenderServices services(RenderServices::Mode::Headless);

    const auto draw = [&](OffscreenTarget& target) {
        SceneRenderer renderer(target.renderer(), assets);
        World world;
        world.instantiate(*gallery);
        renderer.draw(world, target.width(), target.height());
        // Drawn again in full, with the steady tints baked into their pictures.
        renderer.invalidate();
        renderer.draw(world, target.width(), target.height());
        return target.pixels();
    };
    OffscreenTarget own(1080, 1920);
    ASSERT_NE(SoftwareFrame::of(own.renderer()), nullptr);
    OffscreenTarget sdl(540, 960);
    ASSERT_TRUE(sdl.resize(1080, 1920));
    ASSERT_EQ(SoftwareFrame::of(sdl.renderer()), nullptr) << "a target texture's pixels are SDL's";

    const std::vector<Color32> ours = draw(own);
    const std::vector<Color32> theirs = draw(sdl);
    ASSERT_EQ(ours.size(), theirs.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) differing += !(ours[i] == theirs[i]);
    EXPECT_EQ(differing, 0u) << "pixels differing of " << ours.size();

    // Back at its own size the frame is drawn into directly again.
    ASSERT_TRUE(own.resize(720, 1280));
    EXPECT_EQ(SoftwareFrame::of(own.renderer()), nullptr);
    ASSERT_TRUE(own.resize(1080, 1920));
    EXPECT_NE(SoftwareFrame::of(own.renderer()), nullptr);
}

}  // namespace
}  // namespace fw
