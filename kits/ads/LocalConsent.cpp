/*
 * Keeps the player's advertising choice in the preferences and asks for it through a form.
 * loadAndShowFormIfRequired parks its callback in pending_ while the form is up, and Allow or Deny
 * stores the answer, hides the form and runs that callback.
 */
#include "kits/ads/LocalConsent.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"

namespace kits {

void LocalConsent::Awake() {
    if (!ConsentService::instance) ConsentService::instance = this;
    if (form) form->setActive(false);
}

int LocalConsent::answer() const { return engine::Engine::current().prefs().getInt(preferenceKey); }

// The answer is held locally, so there is nothing to look up and no error to report.
void LocalConsent::update(const Parameters&, Done done) {
    if (done) done(nullptr);
}

void LocalConsent::loadAndShowFormIfRequired(Done done) {
    if (answered()) {
        if (done) done(nullptr);
        return;
    }
    if (!form) {
        const AdError error{"There is no consent form to show."};
        if (done) done(&error);
        return;
    }
    pending_ = std::move(done);
    form->setActive(true);
}

void LocalConsent::Allow() { answerWith(kAllowed); }
void LocalConsent::Deny() { answerWith(kDenied); }

void LocalConsent::answerWith(int value) {
    engine::Engine::current().prefs().setInt(preferenceKey, value);
    engine::log::info("consent: advertising {} personalised", value == kAllowed ? "may be" : "is not");
    if (form) form->setActive(false);
    // Emptied before the call, after the answer is stored: the callback can read the new answer,
    // and a request it makes in turn keeps its own pending_.
    if (Done done = std::move(pending_)) {
        pending_ = nullptr;
        done(nullptr);
    }
}

LONGSHOT_COMPONENT(LocalConsent) {
    type.field("form", &LocalConsent::form)
        .field("preferenceKey", &LocalConsent::preferenceKey)
        .op("Allow", &LocalConsent::Allow)
        .op("Deny", &LocalConsent::Deny);
}

} // namespace kits
