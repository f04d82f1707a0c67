// A test on a GL ES 3 device of its own, headless (SDL's offscreen driver on Mesa): an engine
// whose renderer draws through GL into small targets (software GL is slow), with the main
// camera on a screen of the device's size and the log kept quiet. A test is skipped, with the
// reason, only when no GL context can be made here.
//
// A fixture built on it passes the size and the clear colour, and its own SetUp calls
// GlFixture::SetUp first and returns at once when IsSkipped().
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace cs {

class GlFixture : public ::testing::Test {
protected:
    GlFixture(int width, int height, Color clear) : width_(width), height_(height), clear_(clear) {}

    void SetUp() override {
        Log::SetOutputEnabled(false);
        engine_ = std::make_unique<Engine>();
        renderer_ = &engine_->AddSystem<Renderer>(MakeGlRenderer(true, width_, height_),
                                                  {FrameStage::Render});
        if (!renderer_->HasGpu()) GTEST_SKIP() << "no OpenGL ES 3 context can be made here";
        Camera::Main().SetScreenSize(width_, height_);
        renderer_->SetClearColor(clear_);
    }
    void TearDown() override {
        engine_.reset();
        Log::SetOutputEnabled(true);
    }

    std::unique_ptr<Engine> engine_;
    Renderer* renderer_ = nullptr;

private:
    int width_, height_;
    Color clear_;
};

}  // namespace cs
