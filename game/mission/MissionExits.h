#pragma once

#include <string>

namespace game {

// Where the leaving buttons of a mission go, each with a plain scene load: the mode's gameplay
// scene again (retry), the same scene for the story's next level (next), or the menus. Each first
// writes "Next" = 3, so the main menu goes straight to the level selection, and leaves the level
// selection's flag saying whether it opens on the campaign's levels or on the campaign choice.
// The scene names are the mission controller's designer fields.
class MissionExits {
public:
    struct Scenes {
        const std::string& menus;
        const std::string& storyOne;
        const std::string& storyTwo;
        const std::string& storyThree;
        const std::string& survival;
        const std::string& pvp;
    };
    explicit MissionExits(Scenes scenes) : scenes_(scenes) {}

    void retry() const;
    void next() const;
    void levels() const;
    void mainMenu() const;

private:
    const std::string* gameplayScene(int mode) const;
    void toMenus(bool showLevelSelection) const;

    Scenes scenes_;
};

} // namespace game
