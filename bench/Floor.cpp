// The physical floor every frame is set against: one copy of a whole 600 × 500 picture of
// 32-bit pixels, the least any full repaint must move; at scale 2, of the 1200 × 1000 one.
#include "table/Geometry.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void MemcpyFloor(benchmark::State& run) {
    const auto scale = static_cast<std::size_t>(run.range(0));
    const std::size_t kPixels =
        std::size_t{table::kClientWidth} * table::kClientHeight * scale * scale;
    std::vector<std::uint32_t> from(kPixels, 0x008000);
    std::vector<std::uint32_t> to(kPixels);
    for (auto _ : run) {
        std::memcpy(to.data(), from.data(), kPixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    run.SetBytesProcessed(run.iterations() * static_cast<std::int64_t>(kPixels * 4));
}
BENCHMARK(MemcpyFloor)->ArgName("scale")->ArgsProduct({{1, 2, 4}});

} // namespace
