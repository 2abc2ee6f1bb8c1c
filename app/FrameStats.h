#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Triangles a frame sends: by the cameras, and by the sun's pass.
struct FrameTriangles {
    std::int64_t cameras = 0, sun = 0;
};

// Frame-time figures of a run, split into simulation (input and the engine frame) and, in the
// window, drawing (3D view, interface and presenting), with draw calls, the process's CPU time
// (every thread, the software renderer's included) and the main thread's own CPU time per frame,
// and the triangles sent: by the cameras, and by the sun's pass (its shadow map).
// The first `skip` frames (loading, first-use shader builds) are left out.
class FrameStats {
public:
    explicit FrameStats(std::uint64_t skip = 0) : skip_(skip) {}

    void add(double simulationSeconds, double drawingSeconds, int drawCalls, double cpuSeconds = 0.0,
             double mainThreadCpuSeconds = 0.0, FrameTriangles triangles = {});

    std::uint64_t frames() const { return frames_; }
    double meanFrameMs() const { return mean(simulation_ + drawing_); }
    double worstFrameMs() const { return worstFrame_ * 1000.0; }
    // The frame time that 95 in 100 frames stay within.
    double p95FrameMs() const;
    double meanSimulationMs() const { return mean(simulation_); }
    double worstSimulationMs() const { return worstSimulation_ * 1000.0; }
    double meanDrawingMs() const { return mean(drawing_); }
    double worstDrawingMs() const { return worstDrawing_ * 1000.0; }
    double meanCpuMs() const { return mean(cpu_); }
    double meanMainThreadCpuMs() const { return mean(mainCpu_); }
    double meanDrawCalls() const { return frames_ ? static_cast<double>(drawCalls_) / static_cast<double>(frames_) : 0.0; }
    int mostDrawCalls() const { return mostDrawCalls_; }
    double meanCameraTriangles() const { return perFrame(cameraTriangles_); }
    double meanSunTriangles() const { return perFrame(sunTriangles_); }

    // One log line with all of the above.
    std::string summary() const;
    // One log line with the simulation's figures only (a run without drawing), in microseconds.
    std::string simulationSummary() const;

private:
    double mean(double total) const { return frames_ ? total * 1000.0 / static_cast<double>(frames_) : 0.0; }
    double perFrame(std::int64_t total) const {
        return frames_ ? static_cast<double>(total) / static_cast<double>(frames_) : 0.0;
    }

    std::uint64_t skip_ = 0, skipped_ = 0;
    std::uint64_t frames_ = 0;
    double simulation_ = 0, drawing_ = 0, cpu_ = 0, mainCpu_ = 0;
    double worstFrame_ = 0, worstSimulation_ = 0, worstDrawing_ = 0;
    std::vector<float> frameTimes_; // seconds, for the percentile
    std::uint64_t drawCalls_ = 0;
    int mostDrawCalls_ = 0;
    std::int64_t cameraTriangles_ = 0, sunTriangles_ = 0;
};

// CPU time used so far by every thread of this process, in seconds.
double processCpuSeconds();
// CPU time used so far by the calling thread, in seconds.
double threadCpuSeconds();

} // namespace app
