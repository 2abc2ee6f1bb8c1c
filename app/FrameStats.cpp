/*
 * Gathers per-frame timings into running totals, maxima and a list of frame times, and formats
 * them as log lines. Times come in as seconds and are converted only when read, so the totals stay
 * in one unit. Each counted frame adds one entry to the list, which therefore grows with the run.
 * The CPU clock readers at the end are independent of the class.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace app {

void FrameStats::add(double simulationSeconds, double drawingSeconds, int drawCalls, double cpuSeconds,
                     double mainThreadCpuSeconds, FrameTriangles triangles) {
    // Skipped frames touch nothing else, so they count neither in the means nor in the maxima.
    if (skipped_ < skip_) {
        ++skipped_;
        return;
    }
    ++frames_;
    simulation_ += simulationSeconds;
    drawing_ += drawingSeconds;
    cpu_ += cpuSeconds;
    mainCpu_ += mainThreadCpuSeconds;
    // The worst frame is the largest sum, not the sum of the worst parts: frames of 10+2 and 3+8
    // ms give 12, while the worst parts are 10 and 8.
    worstFrame_ = std::max(worstFrame_, simulationSeconds + drawingSeconds);
    worstSimulation_ = std::max(worstSimulation_, simulationSeconds);
    worstDrawing_ = std::max(worstDrawing_, drawingSeconds);
    frameTimes_.push_back(static_cast<float>(simulationSeconds + drawingSeconds));
    // A negative count would wrap to a huge value in the unsigned total, so it is added as 0.
    drawCalls_ += static_cast<std::uint64_t>(std::max(drawCalls, 0));
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
    cameraTriangles_ += triangles.cameras;
    sunTriangles_ += triangles.sun;
}

double FrameStats::p95FrameMs() const {
    if (frameTimes_.empty()) return 0.0;
    std::vector<float> sorted = frameTimes_;
    // For 100 frames this is 99 * 95 / 100 = 94, the 95th smallest; for one frame it is 0.
    // nth_element puts just that entry in place, which is cheaper than a full sort, and works on a
    // copy because the method is const.
    const auto at = static_cast<std::ptrdiff_t>((sorted.size() - 1) * 95 / 100);
    std::nth_element(sorted.begin(), sorted.begin() + at, sorted.end());
    return static_cast<double>(sorted[static_cast<std::size_t>(at)]) * 1000.0;
}

std::string FrameStats::summary() const {
    return fmt::format(
        "frame stats over {} frames: frame {:.2f} ms mean, {:.2f} ms p95, {:.2f} ms worst; simulation {:.2f} ms "
        "mean, {:.2f} ms worst; drawing {:.2f} ms mean, {:.2f} ms worst; CPU {:.2f} ms per frame ({:.2f} ms on the "
        "main thread); {:.1f} draw calls per frame ({} most); {:.0f} triangles per frame in the cameras, {:.0f} in the "
        "sun's pass",
        frames_, meanFrameMs(), p95FrameMs(), worstFrameMs(), meanSimulationMs(), worstSimulationMs(), meanDrawingMs(),
        worstDrawingMs(), meanCpuMs(), meanMainThreadCpuMs(), meanDrawCalls(), mostDrawCalls_, meanCameraTriangles(),
        meanSunTriangles());
}

std::string FrameStats::simulationSummary() const {
    return fmt::format("frame stats over {} frames: simulation {:.1f} us mean, {:.1f} us worst, {:.1f} ms in all", frames_,
                       meanSimulationMs() * 1000.0, worstSimulationMs() * 1000.0, simulation_ * 1000.0);
}

namespace {
// The reading is a running total, so a cost is the difference between two readings.
double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
} // namespace

double processCpuSeconds() { return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

// Both readings of a difference must be taken on the same thread.
double threadCpuSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

} // namespace app
