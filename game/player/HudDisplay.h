#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/weapon/WeaponHolder.h"

#include <utility>
#include <vector>

namespace game {

class SniperRifle;

// The play display over the scope view, on its own canvas: drawn only while play runs live (not
// behind the pause or result screens, nor under the bullet and final cameras, nor once the
// mission's result is coming), with the touch controls only while touch is the device in use.
// Hiding it only stops the drawing: the zoom and the breath keep their state behind a pause. The
// mission's own play screen (time, pause button) goes while a bullet camera flies, as it does
// under the final camera. It shows the held rifle's
// reticle, its rounds, its name for a moment after a switch, and the scope's magnification.
// Through the scope the mission's play hint goes: its line would lie across the lens.
class HudDisplay : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> touchControls; // fire, breath: touch only
    engine::Ref<engine::Image> reticle;
    engine::Ref<engine::Text> ammoText;
    engine::Ref<engine::Text> rifleName;
    engine::Ref<engine::Text> zoomText;
    engine::Ref<engine::GameObject> zoomHint; // "ZOOM", in the magnification's place while unzoomed
    float nameSeconds = 2.0f;                 // real seconds the rifle's name stays after a switch
    // The player's touch layout: these swap sides for a left hand, those take the button size.
    std::vector<engine::Ref<engine::RectTransform>> mirrored;
    std::vector<engine::Ref<engine::RectTransform>> scaled;

    void LateUpdate() override;

    // Play is live: the mission runs and no kill camera or result has taken over the view.
    static bool live();

    // Lays the touch controls out for a hand and a button size (1 is the content's own).
    void layOut(bool leftHanded, float buttonScale);

private:
    struct Placement {
        engine::Vec2 anchorMin, anchorMax, position, size;
        engine::TextAlignment alignment = engine::TextAlignment::UpperLeft; // of the object's label, if any
    };
    Placement original(const engine::RectTransform& rect);

    SniperRifle* heldRifle();
    void showRifle(SniperRifle& rifle);
    static void showPlayHint(bool shown);

    void followBulletCamera();

    engine::Ref<kits::WeaponHolder> holder_;
    bool hidGameplay_ = false; // the mission's play screen was hidden for a bullet camera
    std::vector<std::pair<engine::Ref<engine::RectTransform>, Placement>> originals_;
    bool leftHanded_ = false;
    float buttonScale_ = 1.0f;
    engine::Ref<SniperRifle> shown_; // the rifle whose name was last shown
    double nameUntil_ = 0.0;
};

} // namespace game
