/*
 * Shows a message and, on closing, undoes everything that was tied to it. The Show variants fill
 * in the text and open the panel, and may leave an extra object, a shared list or a callback
 * behind; HideDialoges uses these up, so the next message starts with none of them.
 */
#include "game/frontend/InfoDialoge.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/profile/SaveNotice.h"
#include "game/profile/Splash.h"

#include <utility>

namespace game {

// A notice that progress is not being saved waits for the first dialog of the run.
void InfoDialoge::Start() { SaveNotice::of(engine::Engine::current()).dialogReady(*this); }

void InfoDialoge::ShowInformation(const std::string& msg) {
    if (infoText) infoText->text = msg;
    if (infoDialogeMenu) infoDialogeMenu->setActive(true);
}

void InfoDialoge::ShowInformation(const std::string& msg, engine::GameObject* extraObj) {
    ShowInformation(msg);
    extraDialogeToHide = extraObj;
}

void InfoDialoge::ShowInformation(const std::string& msg, std::shared_ptr<ObjectList> extraObjs) {
    ShowInformation(msg);
    // A null list is replaced by an empty one, because HideDialoges dereferences the pointer
    // without a test.
    extraDialogesToHide = extraObjs ? std::move(extraObjs) : std::make_shared<ObjectList>();
}

void InfoDialoge::ShowInformationThen(const std::string& msg, std::function<void()> whenClosed) {
    ShowInformation(msg);
    whenClosed_ = std::move(whenClosed);
}

void InfoDialoge::HideDialoges() {
    if (infoDialogeMenu) infoDialogeMenu->setActive(false);
    if (extraDialogeToHide) extraDialogeToHide->setActive(false);
    for (const auto& panel : *extraDialogesToHide)
        if (panel) panel->setActive(false);
    extraDialogeToHide.reset();
    extraDialogesToHide->clear();
    // Closing a message of the start-up screen lets the start-up carry on.
    if (Splash* splash = Splash::instance.get()) splash->ContinueLoading();
    // The callback is taken out before it runs, so it runs once and can set a new one through
    // ShowInformationThen. Running last, it can also open another message that this close will not
    // hide.
    if (auto then = std::exchange(whenClosed_, nullptr)) then();
}

// ShowInformation is overloaded, so the cast picks the form that takes the text alone.
LONGSHOT_COMPONENT(InfoDialoge) {
    type.field("infoText", &InfoDialoge::infoText)
        .field("infoDialogeMenu", &InfoDialoge::infoDialogeMenu)
        .op("ShowInformation", static_cast<void (InfoDialoge::*)(const std::string&)>(&InfoDialoge::ShowInformation))
        .op("HideDialoges", &InfoDialoge::HideDialoges);
}

} // namespace game
