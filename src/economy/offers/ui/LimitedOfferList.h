#pragma once
// A pooled list of offer views, each made from the template of the first rule that accepts its offer.
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "economy/offers/LimitedOfferFilter.h"
#include "engine/scene/Component.h"

namespace Dravik {

class LimitedOfferView;
class OfferData;

/// Makes a view for an offer from the template its rules choose and keeps hidden views for reuse. Children of
/// `parent` that carry a view when the list comes alive are layout placeholders and are hidden; an offer that no
/// rule accepts gets no view, and a template without a `LimitedOfferView` is an error naming the list.
class LimitedOfferList : public Engine::Component {
    DESCRIBED(LimitedOfferList, Engine::Component)

public:
    struct ViewRule {
        DESCRIBED_STRUCT(ViewRule)
        Engine::Ref<Engine::Node> view;
        LimitedOfferFilter filter;
    };

    /// A shown view for the offer, not yet initialised; null when no rule accepts it. An index of 0 or more places it
    /// among the siblings after the placeholders.
    LimitedOfferView* Create(ILimitedOffer* offer, int index);
    /// The view that shows the offer; otherwise, when allowed, a new one at the end.
    LimitedOfferView* Get(ILimitedOffer* offer, bool autoCreate);
    void Remove(ILimitedOffer* offer);
    void Clear();
    /// The views that are shown or initialised, in creation order.
    std::vector<LimitedOfferView*> Views() const;

    Engine::Ref<Engine::Node> parent;
    std::vector<ViewRule> rules;

protected:
    void OnCreate() override;

private:
    Engine::Node& Parent();
    Engine::Node* TemplateOf(const ILimitedOffer& offer);
    static void Hide(LimitedOfferView& view);

    std::vector<Engine::Ref<LimitedOfferView>> views;
    std::unordered_map<const Engine::Node*, std::vector<Engine::Ref<LimitedOfferView>>> cachedViews;
    std::unordered_map<const OfferData*, Engine::Ref<Engine::Node>> templates;
    int defaultChildCount = 0;
};

}  // namespace Dravik
