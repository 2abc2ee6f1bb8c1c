#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
}

namespace app {

// One tap of a way through the screens: on whichever button shows that calls `operation` (with
// `argument`, when given), or, with `shows`, that brings up an object carrying a component of
// that type. Buttons are found by what they do, not by their names or places.
struct MenuStep {
    std::string operation;
    std::optional<int> argument;
    std::string shows;
    std::string words; // what the step does, for the transcript

    static MenuStep call(std::string operation, std::string words, std::optional<int> argument = std::nullopt) {
        return {std::move(operation), argument, {}, std::move(words)};
    }
    static MenuStep open(std::string component, std::string words) {
        return {{}, std::nullopt, std::move(component), std::move(words)};
    }
};

// Taps its steps in order, each once its button can be tapped, at a person's pace.
class MenuRoute {
public:
    explicit MenuRoute(std::vector<MenuStep> steps) : steps_(std::move(steps)) {}

    // Before a frame: taps the next step's button once it has shown for a moment (a person reads
    // the screen first). True once every step has been tapped.
    bool advance();
    bool finished() const { return next_ >= steps_.size(); }
    // The next step's button is up.
    bool showing() const { return !finished() && find(steps_[next_]); }
    // The step waited for, in words; empty when finished.
    std::string waitingFor() const { return finished() ? std::string() : steps_[next_].words; }

    // The button of the running scene that does `step`, when it can be tapped.
    static engine::Button* find(const MenuStep& step);

private:
    std::vector<MenuStep> steps_;
    std::size_t next_ = 0;
    std::optional<double> shownAt_; // real time the next step's button came up
};

} // namespace app
