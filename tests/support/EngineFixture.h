#pragma once

#include "engine/runtime/Engine.h"

#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

// A fresh engine per test with an empty build list; tick() runs frames of a fixed real delta.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine_(std::make_unique<engine::Engine>()) {}

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }

    void tick(int frames = 1, double realDelta = 1.0 / 30.0) {
        for (int i = 0; i < frames; ++i) engine_->tick(realDelta);
    }
    // Runs frames until `seconds` of real time have passed.
    void runFor(double seconds, double realDelta = 1.0 / 30.0) {
        const double end = engine_->time().realTime + seconds - 1e-9;
        while (engine_->time().realTime < end) engine_->tick(realDelta);
    }

    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testsupport
