#pragma once
// A loaded player with the shipped item table, a drop animator and counters built from small descriptions, and
// a particle flight in the world that lives a few frames.
#include <memory>
#include <string>
#include <vector>

#include "../items/PlayerItemsFixture.h"
#include "effects/flights/AttractedParticles.h"
#include "effects/flights/DropAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "gui/indicators/ResourceIndicator.h"

namespace FlightsTesting {

class FlightsFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    void TearDown() override {
        templates.clear();
        ItemsTesting::PlayerItemsFixture::TearDown();
    }

    /// A sleeping template made from JSON, kept for the test.
    Engine::Node& Template(const std::string& json) {
        Engine::LoadContext context("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), context);
        context.ThrowIfErrors();
        templates.push_back(std::move(made));
        return *templates.back();
    }
    Engine::Node& Make(const std::string& json) { return *Engine::World::Main().Instantiate(Template(json)); }

    /// Particles that live `lifetime` seconds of frame time (frames are 1/60 s to the particles), emitted `delay`
    /// (0..1, times 0.05 s of the routines' clock) apart.
    Engine::Node& FlightTemplate(double lifetime = 0.05, double delay = 0) {
        return Template(fmt::format(R"({{ "name": "Flight", "active": false,
            "ParticleSystem": {{ "loop": false, "playOnEnable": false, "duration": 0.05, "rate": 0, "speed": 0,
                                 "lifetime": {}, "space": "World" }},
            "AttractedParticles": {{ "emissionDelayCurve": [[0, {}], [1, {}]] }} }})",
                                    lifetime, delay, delay));
    }
    Dravik::AttractedParticles& Flight(double lifetime = 0.05, double delay = 0) {
        Engine::Node* node = Engine::World::Main().Instantiate(FlightTemplate(lifetime, delay));
        node->SetActive(true);
        return *node->GetComponent<Dravik::AttractedParticles>();
    }
    Dravik::ResourceIndicator& Counter(const std::string& name) {
        Engine::Node& node = Make(fmt::format(R"({{ "name": "{}",
            "ResourceIndicator": {{ "label": "@Count", "shortForm": false, "icon": "@Icon" }},
            "children": [ {{ "name": "Icon", "RectTransform": {{}}, "Image": {{}} }},
                          {{ "name": "Count", "RectTransform": {{}}, "Text": {{}} }} ] }})",
                                              name));
        return *node.GetComponent<Dravik::ResourceIndicator>();
    }
    static std::string Shown(const Dravik::ResourceIndicator& counter) {
        return counter.GetNode().Find("Count")->GetComponent<Engine::Text>()->GetText();
    }
    /// An animator with one pooled rule of the flight template, made active.
    Dravik::DropAnimator& Animator(std::vector<Dravik::DropAnimator::IndicatorLink> links,
                                   Dravik::DropAnimatorSettings rule = {}) {
        Engine::Node* node = scene->CreateRoot("Drops");
        node->SetActive(false);
        auto* animator = node->AddComponent<Dravik::DropAnimator>();
        animator->Links = std::move(links);
        if (!rule.Prefab) rule.Prefab = Engine::Ref<Engine::Node>(&FlightTemplate());
        animator->rules = {rule};
        node->SetActive(true);
        Frame();
        return *animator;
    }

    std::vector<std::unique_ptr<Engine::Node>> templates;
};

}  // namespace FlightsTesting
