#pragma once

namespace app {

// Something that plays the game through its input between frames, as a person at the controls
// would: the automatic player, the demo's guide. The run loop asks it before every frame and tells
// it after; a source that is done ends the run.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Before a frame: feeds that frame's input (taps, drags, keys, the zoom slider).
    virtual void beforeFrame() = 0;
    // After the frame: what it did.
    virtual void afterFrame() {}
    virtual bool done() const { return false; }
};

} // namespace app
