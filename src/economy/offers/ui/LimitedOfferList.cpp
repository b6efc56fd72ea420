/*
 * Hands out views for offers and recycles the hidden ones. The rules choose a template per offer
 * entry, Create reuses an inactive copy of that template or instantiates one, and the caller then
 * initialises the view with the offer. `views` holds the made views in creation order for lookups,
 * while `cachedViews` groups the same views by template for reuse. Being inactive is what marks a
 * view as free, so Hide both releases the offer and deactivates the node.
 */
#include "economy/offers/ui/LimitedOfferList.h"

#include <stdexcept>

#include "base/Describe.h"
#include "economy/offers/ui/LimitedOfferView.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE_NESTED(LimitedOfferList::ViewRule, LimitedOfferListViewRule)
void LimitedOfferList::ViewRule::Describe(Engine::Type<ViewRule>& type) {
    type.Field("view", &ViewRule::view).Required();
    type.Field("filter", &ViewRule::filter);
}

DESCRIBE(LimitedOfferList)
void LimitedOfferList::Describe(Engine::Type<LimitedOfferList>& type) {
    type.Field("parent", &LimitedOfferList::parent);
    type.Field("rules", &LimitedOfferList::rules);
}

Engine::Node& LimitedOfferList::Parent() { return parent ? *parent : GetNode(); }

void LimitedOfferList::OnCreate() {
    Engine::Node& holder = Parent();
    for (const std::unique_ptr<Engine::Node>& child : holder.Children())
        if (child->GetComponent<LimitedOfferView>()) child->SetActive(false);
    // Counts all children, not just the hidden views, so that Create can place its views after
    // them: with 2 children, index 1 becomes sibling 3.
    defaultChildCount = static_cast<int>(holder.ChildCount());
}

Engine::Node* LimitedOfferList::TemplateOf(const ILimitedOffer& offer) {
    const OfferData* data = offer.Data();
    // The choice is remembered per entry, so later offers of it skip the filters; a remembered
    // template that has become null is chosen again.
    if (auto found = templates.find(data); found != templates.end() && found->second) return found->second.Get();
    for (const ViewRule& rule : rules) {
        if (!rule.view || !rule.filter.IsMatch(&offer)) continue;
        templates[data] = rule.view;
        return rule.view.Get();
    }
    return nullptr;
}

void LimitedOfferList::Hide(LimitedOfferView& view) {
    // Released as well as hidden, so that Get and Remove no longer find the view under its old
    // offer.
    view.Deinit();
    view.GetNode().SetActive(false);
}

LimitedOfferView* LimitedOfferList::Create(ILimitedOffer* offer, int index) {
    Engine::Node* original = offer ? TemplateOf(*offer) : nullptr;
    if (!original) return nullptr;
    std::vector<Engine::Ref<LimitedOfferView>>& made = cachedViews[original];
    LimitedOfferView* view = nullptr;
    // An active view counts as in use even before its Init, so two Create calls in a row give two
    // different views.
    for (auto it = made.rbegin(); it != made.rend() && !view; ++it)
        if (LimitedOfferView* candidate = it->Get(); candidate && !candidate->GetNode().ActiveSelf()) view = candidate;
    if (!view) {
        Engine::Node* copy = Engine::World::Main().Instantiate(*original, &Parent());
        copy->SetLocalScale({1, 1, 1});
        copy->SetLocalPosition({0, 0, 0});
        view = copy->GetComponent<LimitedOfferView>();
        if (!view) {
            // The copy already hangs under the parent, so it is destroyed before the error is
            // thrown.
            copy->Destroy();
            throw std::runtime_error("an offer view template of " + GetNode().Name() + " has no LimitedOfferView");
        }
        views.emplace_back(view);
        made.emplace_back(view);
    }
    view->GetNode().SetActive(true);
    // A negative index leaves the sibling order alone.
    if (index >= 0) view->GetNode().SetSiblingIndex(index + defaultChildCount);
    return view;
}

LimitedOfferView* LimitedOfferList::Get(ILimitedOffer* offer, bool autoCreate) {
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (LimitedOfferView* view = it->Get(); view && view->Offer() == offer) return view;
    return autoCreate ? Create(offer, -1) : nullptr;
}

void LimitedOfferList::Remove(ILimitedOffer* offer) {
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (LimitedOfferView* view = it->Get(); view && view->Offer() == offer) {
            Hide(*view);
            return;
        }
}

void LimitedOfferList::Clear() {
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (LimitedOfferView* view = it->Get()) Hide(*view);
}

std::vector<LimitedOfferView*> LimitedOfferList::Views() const {
    std::vector<LimitedOfferView*> shown;
    for (const Engine::Ref<LimitedOfferView>& entry : views)
        if (LimitedOfferView* view = entry.Get(); view && (view->GetNode().ActiveSelf() || view->IsInitialized()))
            shown.push_back(view);
    return shown;
}

}  // namespace Dravik
