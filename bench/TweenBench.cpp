// The cost of the tween engine per frame against the bare arithmetic it does.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenEngine.h"

namespace fw {
namespace {

constexpr int kCount = 100;
constexpr float kFrame = 1.0f / 60.0f;

// 100 buttons punching at once, endlessly so every frame has all 100 running.
void BM_TweenAdvance100(benchmark::State& state) {
    std::vector<Vec3> scales(kCount, Vec3{1.0f, 1.0f, 1.0f});
    TweenEngine engine;
    for (Vec3& scale : scales) {
        Vec3* s = &scale;
        const TweenTarget target{.owner = s,
                                 .getPosition = [] { return Vec3{}; },
                                 .setPosition = [](Vec3) {},
                                 .getScale = [s] { return *s; },
                                 .setScale = [s](Vec3 v) { *s = v; }};
        engine.punchScale(target, {0.1f, 0.1f, 0.0f}, 0.2f, 1, 0.0f).setLoops(-1);
    }
    for (auto _ : state) {
        engine.advance(kFrame);
        benchmark::DoNotOptimize(scales.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_TweenAdvance100);

// The floor: lerping 100 Vec3s in a plain loop.
void BM_PlainVec3Lerp100(benchmark::State& state) {
    std::vector<Vec3> from(kCount, Vec3{1.0f, 1.0f, 1.0f});
    std::vector<Vec3> to(kCount, Vec3{1.1f, 1.1f, 1.0f});
    std::vector<Vec3> out(kCount);
    float t = 0.0f;
    for (auto _ : state) {
        t += kFrame;
        if (t > 1.0f) t -= 1.0f;
        benchmark::DoNotOptimize(t);
        for (int i = 0; i < kCount; ++i) out[i] = from[i] + (to[i] - from[i]) * t;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainVec3Lerp100);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
