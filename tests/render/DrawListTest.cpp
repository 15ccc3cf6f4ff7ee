#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DrawList.h"

namespace fw {
namespace {

long area(const std::vector<SDL_Rect>& pieces) {
    long sum = 0;
    for (const SDL_Rect& p : pieces) sum += static_cast<long>(p.w) * p.h;
    return sum;
}

TEST(DrawList, UncoveredIsWhatNoCoverReaches) {
    struct Case {
        const char* what;
        SDL_Rect area;
        std::vector<SDL_Rect> covers;
        long left;
    };
    const Case cases[] = {
        {"no covers", {0, 0, 10, 10}, {}, 100},
        {"one cover hides it", {2, 2, 4, 4}, {{0, 0, 10, 10}}, 0},
        {"two halves meet exactly", {0, 0, 10, 10}, {{0, 0, 10, 5}, {0, 5, 10, 5}}, 0},
        {"a one-pixel seam stays", {0, 0, 10, 10}, {{0, 0, 10, 4}, {0, 5, 10, 5}}, 10},
        {"a hole in the middle",
         {0, 0, 10, 10},
         {{0, 0, 10, 3}, {0, 7, 10, 3}, {0, 3, 3, 4}, {7, 3, 3, 4}},
         16},
        {"a cover beside it", {0, 0, 10, 10}, {{10, 0, 5, 10}}, 100},
        {"empty area", {0, 0, 0, 10}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pieces = DrawList::uncovered(c.area, c.covers);
        EXPECT_EQ(area(pieces), c.left);
        for (const SDL_Rect& p : pieces) {
            SDL_Rect inside{};
            EXPECT_TRUE(SDL_IntersectRect(&p, &c.area, &inside) && SDL_RectEquals(&inside, &p));
            for (const SDL_Rect& cover : c.covers) EXPECT_FALSE(SDL_HasIntersection(&p, &cover));
        }
    }
}

// Many small covers in front of a large one must not make the large one give up.
TEST(DrawList, ManySmallCoversDoNotHideALargeOne) {
    std::vector<SDL_Rect> covers;
    for (int i = 0; i < 40; ++i) covers.push_back({i * 20 + 5, 300, 10, 10});
    covers.push_back({0, 0, 1000, 1000});
    EXPECT_TRUE(DrawList::uncovered({0, 0, 1000, 1000}, covers).empty());
}

}  // namespace
}  // namespace fw
