#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The message dialog of every scene. It can also close extra panels together with itself: one
// object, a list, or both, remembered until the dialog is closed.
class InfoDialoge : public engine::Component {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> infoDialogeMenu;

    void Start() override;

    void ShowInformation(const std::string& msg);
    void ShowInformation(const std::string& msg, engine::GameObject* extraObj);
    // Keeps the caller's list itself, not a copy (shared, so it cannot dangle); closing the
    // dialog hides its objects and empties it.
    void ShowInformation(const std::string& msg, std::shared_ptr<ObjectList> extraObjs);
    // Runs `whenClosed` once, when the player closes the dialog.
    void ShowInformationThen(const std::string& msg, std::function<void()> whenClosed);
    void HideDialoges();

private:
    engine::Ref<engine::GameObject> extraDialogeToHide;
    std::shared_ptr<ObjectList> extraDialogesToHide = std::make_shared<ObjectList>();
    std::function<void()> whenClosed_;
};

} // namespace game
