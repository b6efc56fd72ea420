/*
 * Checks that the static request hubs pass calls on to whoever has subscribed, with default
 * arguments filled in. Handlers turn each request into a short text, and one comparison at the end
 * covers both content and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/requests/AudioController.h"
#include "core/requests/Effects.h"
#include "core/requests/Messages.h"

using namespace Dravik;

TEST(RequestHubs, CarryRequestsWithTheirDefaultsAndDropUnservedOnes) {
    // Before anyone serves them, requests do nothing.
    Effects::Play({1, 2, 3});
    Messages::Show("lost");
    AudioController::Play("click");

    Engine::Object server;
    std::vector<std::string> seen;
    Effects::OnEffectRequested.Add(&server, [&](Engine::Vec3 at, const std::string& name) {
        // Uses the y coordinate as a marker, so {1, 2, 3} gives 2; the name "Puff" in the result
        // is the default.
        seen.push_back(name + "@" + std::to_string(static_cast<int>(at.y)));
    });
    Messages::OnMessageShowRequested.Add(&server, [&](const std::string& text, float seconds) {
        seen.push_back(text + " " + std::to_string(seconds).substr(0, 3));
    });
    Messages::OnDialogRequested.Add(
        &server, [&](const std::string& title, const Messages::ResultCallback& done, const std::string& message,
                     const Messages::Icons& icons, bool queued, const std::vector<std::string>& buttons) {
            seen.push_back(title + "|" + message + "|" + std::to_string(icons.size()) +
                           (queued ? "|queued|" : "|now|") + std::to_string(buttons.size()));
            // The queued dialog passes a null callback, so calling it unchecked would throw.
            if (done) done(1);
        });
    AudioController::OnAudioRequested3D.Add(&server, [&](const std::string& id, Engine::Vec3, float volume) {
        seen.push_back(id + " " + std::to_string(volume).substr(0, 3));
    });

    Effects::Play({1, 2, 3});
    Messages::Show("saved");
    int pressed = -1;
    Messages::ShowDialog("Quit?", [&](int32_t button) { pressed = button; }, {"yes", "no"});
    Messages::ShowDialogQueued("Gift", nullptr, "for you", {"ok"});
    AudioController::Play("coin", Engine::Vec3(0), 0.5f);
    // Nothing sent before the handlers were added appears here, so unserved requests are dropped
    // rather than kept for later.
    EXPECT_EQ(seen, (std::vector<std::string>{"Puff@2", "saved 1.0", "Quit?||0|now|2", "Gift|for you|0|queued|1",
                                              "coin 0.5"}));
    EXPECT_EQ(pressed, 1);
    // The hubs outlive this test, and the handlers hold references to its local variables. Leaving
    // them registered would let a later request use destroyed objects.
    Effects::OnEffectRequested.RemoveAll(&server);
    Messages::OnMessageShowRequested.RemoveAll(&server);
    Messages::OnDialogRequested.RemoveAll(&server);
    AudioController::OnAudioRequested3D.RemoveAll(&server);
}
