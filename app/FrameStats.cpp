#include "app/FrameStats.h"

#include <algorithm>
#include <fmt/format.h>

namespace app {

void FrameStats::add(double simulationSeconds, double drawingSeconds, int drawCalls) {
    ++frames_;
    simulation_ += simulationSeconds;
    drawing_ += drawingSeconds;
    worstFrame_ = std::max(worstFrame_, simulationSeconds + drawingSeconds);
    worstSimulation_ = std::max(worstSimulation_, simulationSeconds);
    worstDrawing_ = std::max(worstDrawing_, drawingSeconds);
    drawCalls_ += static_cast<std::uint64_t>(std::max(drawCalls, 0));
    mostDrawCalls_ = std::max(mostDrawCalls_, drawCalls);
}

std::string FrameStats::summary() const {
    return fmt::format(
        "frame stats over {} frames: frame {:.2f} ms mean, {:.2f} ms worst; simulation {:.2f} ms mean, {:.2f} ms worst; "
        "drawing {:.2f} ms mean, {:.2f} ms worst; {:.1f} draw calls per frame ({} most)",
        frames_, meanFrameMs(), worstFrameMs(), meanSimulationMs(), worstSimulationMs(), meanDrawingMs(), worstDrawingMs(),
        meanDrawCalls(), mostDrawCalls_);
}

std::string FrameStats::simulationSummary() const {
    return fmt::format("frame stats over {} frames: simulation {:.1f} us mean, {:.1f} us worst, {:.1f} ms in all", frames_,
                       meanSimulationMs() * 1000.0, worstSimulationMs() * 1000.0, simulation_ * 1000.0);
}

} // namespace app
