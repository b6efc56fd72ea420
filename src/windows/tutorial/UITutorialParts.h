#pragma once
// The kinds of parts the tutorial panel is built from, each with the data it shows.
#include <string>
#include <vector>

#include "core_ext/localization/StringLocale.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "windows/tutorial/UITutorialController.h"

namespace Dravik {

class EntityData;
class MobPrefabPool;

/// A text of the panel: emptied before each showing, then set to the localized line of its data.
class UITutorialText : public UITutorialPart {
    DESCRIBED(UITutorialText, UITutorialPart)

public:
    /// The line to show, by its text key.
    class UIData : public UITutorialData {
        DESCRIBED(UIData, UITutorialData)

    public:
        StringLocale text;
    };

    void PreOpen() override;
    void Open(const UITutorialData& data) override;

    Engine::Ref<Engine::Text> text;
};

/// A picture of the panel: cleared before each showing, then set to the icon of its data's entity.
class UITutorialEntityIcon : public UITutorialPart {
    DESCRIBED(UITutorialEntityIcon, UITutorialPart)

public:
    /// The entity whose icon to show; none shows no picture.
    class UIData : public UITutorialData {
        DESCRIBED(UIData, UITutorialData)

    public:
        EntityData* entity = nullptr;
    };

    void PreOpen() override;
    void Open(const UITutorialData& data) override;

    Engine::Ref<Engine::Ui::Image> icon;
};

/// A character of the panel: its data's entity's template, shown through a portrait pool and told the data's key
/// through its `UITutorialEntityView`. Before each showing the character goes back to the pool.
class UITutorialEntityPrefab : public UITutorialPart {
    DESCRIBED(UITutorialEntityPrefab, UITutorialPart)

public:
    /// The character to show; one without a template shows nothing.
    class UIData : public UITutorialData {
        DESCRIBED(UIData, UITutorialData)

    public:
        EntityData* entity = nullptr;
    };

    void PreOpen() override;
    void Open(const UITutorialData& data) override;

    Engine::Ref<MobPrefabPool> _pool;
};

/// Hidden before each showing; shown by any data under its key.
class UITutorialSwitcher : public UITutorialPart {
    DESCRIBED(UITutorialSwitcher, UITutorialPart)

public:
    void PreOpen() override;
    void Open(const UITutorialData& data) override;
};

/// Moves the tutorial on as soon as its data arrives, while the panel stays open.
class UITutorialInstantComplete : public UITutorialPart {
    DESCRIBED(UITutorialInstantComplete, UITutorialPart)

public:
    /// Carries nothing but its key.
    class UIData : public UITutorialData {
        DESCRIBED(UIData, UITutorialData)
    };

    void Open(const UITutorialData& data) override;
};

/// On a character template: fires the key it is given as a trigger on each animator that has a parameter of that
/// name, so that a line can come with a gesture.
class UITutorialEntityView : public Engine::Component {
    DESCRIBED(UITutorialEntityView, Engine::Component)

public:
    void Init(const std::string& key);

    std::vector<Engine::Ref<Engine::Animator>> animators;
};

}  // namespace Dravik
